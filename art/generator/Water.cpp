#include "Water.h"

#include "Random.h"
#include "Shape.h"
#include "model/StageGeometry.h"

#include <cmath>
#include <numbers>

namespace glimmer::art {
namespace {

void PaintDepth(cairo_t* cr) {
    Pattern depth(cairo_pattern_create_linear(0, 0, 0, kStageHeight));
    AddStop(depth.get(), 0.0, Rgb(0x5cb3c8));
    AddStop(depth.get(), 0.08, Rgb(0x3f9bbb));
    AddStop(depth.get(), 0.35, Rgb(0x24739e));
    AddStop(depth.get(), 0.7, Rgb(0x164f7a));
    AddStop(depth.get(), 1.0, Rgb(0x0d3456));
    cairo_set_source(cr, depth.get());
    cairo_paint(cr);
}

// The underside of the surface: a bright band crossed by wavering lines of light.
void PaintSurface(cairo_t* cr, Random& random) {
    Pattern glow(cairo_pattern_create_linear(0, 0, 0, 60));
    AddStop(glow.get(), 0.0, Rgb(0xd8f4f4, 0.55));
    AddStop(glow.get(), 1.0, Rgb(0xd8f4f4, 0.0));
    cairo_rectangle(cr, 0, 0, kStageWidth, 60);
    cairo_set_source(cr, glow.get());
    cairo_fill(cr);

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int line = 0; line < 26; ++line) {
        const double y = random.Between(1, 34);
        const double wave = random.Between(30, 90), phase = random.Between(0, 6.3);
        const double start = random.Between(-100, kStageWidth), length = random.Between(120, 420);
        cairo_move_to(cr, start, y);
        for (double x = start; x < start + length; x += 4)
            cairo_line_to(cr, x, y + 2.5 * std::sin(x / wave * 2 * std::numbers::pi + phase));
        cairo_set_line_width(cr, random.Between(0.8, 2.2));
        SetColour(cr, Rgb(0xf2ffff, 0.35 * (1 - y / 40)));
        cairo_stroke(cr);
    }
}

// Shafts of sunlight slanting down from the surface and fading with depth.
void PaintRays(cairo_t* cr, Random& random) {
    const Point sun{250, -260};
    for (int ray = 0; ray < 11; ++ray) {
        const double x = random.Between(-40, kStageWidth + 120);
        const double width = random.Between(14, 60), reach = random.Between(330, 520);
        const double dx = (x - sun.x) / (0 - sun.y);  // slope away from the sun
        const double spread = width * random.Between(1.6, 2.6);
        Pattern fade(cairo_pattern_create_linear(0, 0, 0, reach));
        AddStop(fade.get(), 0.0, Rgb(0xe8fbff, random.Between(0.07, 0.15)));
        AddStop(fade.get(), 0.6, Rgb(0xe8fbff, 0.04));
        AddStop(fade.get(), 1.0, Rgb(0xe8fbff, 0.0));
        cairo_move_to(cr, x - width / 2, 0);
        cairo_line_to(cr, x + width / 2, 0);
        cairo_line_to(cr, x + dx * reach + spread / 2, reach);
        cairo_line_to(cr, x + dx * reach - spread / 2, reach);
        cairo_close_path(cr);
        cairo_set_source(cr, fade.get());
        cairo_fill(cr);
    }
}

// Far reef shapes, hazed into the water colour: the further, the fainter.
void PaintDistantReef(cairo_t* cr, Random& random) {
    struct Ridge {
        double base, height;
        Colour colour;
    };
    const Ridge ridges[] = {{400, 70, Rgb(0x1d6790, 0.55)}, {430, 60, Rgb(0x17577e, 0.7)}};
    for (const Ridge& ridge : ridges) {
        cairo_move_to(cr, 0, kStageHeight);
        double phase1 = random.Between(0, 6.3), phase2 = random.Between(0, 6.3);
        for (int x = 0; x <= kStageWidth; x += 8) {
            const double hill = 0.55 + 0.3 * std::sin(x / 97.0 + phase1) + 0.15 * std::sin(x / 31.0 + phase2);
            cairo_line_to(cr, x, ridge.base - ridge.height * hill);
        }
        cairo_line_to(cr, kStageWidth, kStageHeight);
        cairo_close_path(cr);
        SetColour(cr, ridge.colour);
        cairo_fill(cr);
    }
    // Branching coral silhouettes standing on the far ridge.
    for (int coral = 0; coral < 7; ++coral) {
        const double x = random.Between(120, 700), y = random.Between(395, 420);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int branch = 0; branch < 6; ++branch) {
            const double angle = -std::numbers::pi / 2 + random.Between(-0.7, 0.7);
            const double length = random.Between(14, 38);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x, y - length * 0.4, x + std::cos(angle) * length * 0.6,
                           y + std::sin(angle) * length * 0.6, x + std::cos(angle) * length,
                           y + std::sin(angle) * length);
        }
        cairo_set_line_width(cr, random.Between(2.5, 4.5));
        SetColour(cr, Rgb(0x1e6a90, 0.6));
        cairo_stroke(cr);
    }
}

// A far-off school, only shapes in the blue, to give the water its depth.
void PaintDistantSchool(cairo_t* cr, Random& random) {
    const Point centre{560, 250};
    for (int fish = 0; fish < 16; ++fish) {
        const double x = centre.x + random.Between(-70, 70),
                     y = centre.y + random.Between(-28, 28) + (x - centre.x) * 0.15;
        const double size = random.Between(4, 6);
        Trace(cr, Ellipse({x, y}, size * 1.9, size * 0.62), true);
        cairo_move_to(cr, x - size * 1.5, y);
        cairo_line_to(cr, x - size * 3, y - size * 0.9);
        cairo_line_to(cr, x - size * 2.7, y + size * 0.9);
        cairo_close_path(cr);
        SetColour(cr, Rgb(0x1b5c84, 0.55));
        cairo_fill(cr);
    }
}

// Drifting specks that catch the light.
void PaintSpecks(cairo_t* cr, Random& random) {
    for (int speck = 0; speck < 260; ++speck) {
        const double x = random.Between(0, kStageWidth), y = random.Between(20, 520);
        const double size = random.Between(0.4, 1.4);
        cairo_arc(cr, x, y, size, 0, 2 * std::numbers::pi);
        SetColour(cr, Rgb(0xe0f6ff, random.Between(0.08, 0.3) * (1 - y / 700)));
        cairo_fill(cr);
    }
}

void PaintVignette(cairo_t* cr) {
    Pattern shade(cairo_pattern_create_radial(kStageWidth / 2.0, kStageHeight * 0.35, 200, kStageWidth / 2.0,
                                              kStageHeight * 0.4, 620));
    AddStop(shade.get(), 0.0, Rgb(0x000000, 0.0));
    AddStop(shade.get(), 1.0, Rgb(0x021526, 0.45));
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
}

}  // namespace

Surface PaintWater(int deviceScale) {
    Surface water = NewSurface(kStageWidth, kStageHeight, deviceScale);
    Context cr = DrawOn(water);
    Random random(1);
    PaintDepth(cr.get());
    PaintDistantReef(cr.get(), random);
    PaintDistantSchool(cr.get(), random);
    PaintRays(cr.get(), random);
    PaintSurface(cr.get(), random);
    PaintSpecks(cr.get(), random);
    PaintVignette(cr.get());
    return water;
}

}  // namespace glimmer::art
