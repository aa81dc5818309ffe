#include "Water.h"

#include "Random.h"
#include "Shape.h"
#include "model/StageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace glimmer::art {
namespace {

constexpr double kWorldWidth = kWorldRight - kWorldLeft;

// Fills the world above the stage with `shading`, carried on upwards from the stage's top edge.
void FillAbove(cairo_t* cr, const Continuation& shading) {
    const Pattern above = ContinuationPattern(shading, {0, 0}, {0, -1});
    cairo_rectangle(cr, kWorldLeft, kWorldTop, kWorldWidth, -kWorldTop);
    cairo_set_source(cr, above.get());
    cairo_fill(cr);
}

void PaintDepth(cairo_t* cr) {
    Pattern depth(cairo_pattern_create_linear(0, 0, 0, kStageHeight));
    AddStop(depth.get(), 0.0, Rgb(0x5cb3c8));
    AddStop(depth.get(), 0.08, Rgb(0x3f9bbb));
    AddStop(depth.get(), 0.35, Rgb(0x24739e));
    AddStop(depth.get(), 0.7, Rgb(0x164f7a));
    AddStop(depth.get(), 1.0, Rgb(0x0d3456));
    cairo_set_source(cr, depth.get());
    cairo_paint(cr);
    // Above the stage the water is still lit for a little way, then darkens towards the top.
    FillAbove(cr, {Rgb(0x5cb3c8), Rgb(0x3f9bbb), 0.08 * kStageHeight, 24, Rgb(0x236f98), -kWorldTop});
}

struct LightLine {
    double y, wave, phase, start, length;
};

void StrokeLightLine(cairo_t* cr, const LightLine& line, double width, double alpha) {
    cairo_move_to(cr, line.start, line.y);
    for (double x = line.start; x < line.start + line.length; x += 4)
        cairo_line_to(cr, x, line.y + 2.5 * std::sin(x / line.wave * 2 * std::numbers::pi + line.phase));
    cairo_set_line_width(cr, width);
    SetColour(cr, Rgb(0xf2ffff, alpha));
    cairo_stroke(cr);
}

// Beside the stage the lines run on at the same height; above it they thin out and fade.
void PaintLightLinesBeyond(cairo_t* cr, Random& random) {
    constexpr double kClearance = 4;  // a line's wave and half its width
    constexpr double kStartsPerPixel = 26.0 / (kStageWidth + 100);
    for (const double side : {-1.0, 1.0})
        for (int line = 0; line < static_cast<int>(kStartsPerPixel * (kWidestMargin - kClearance)); ++line) {
            const double length = random.Between(120, 420), y = random.Between(1, 34);
            const double start = side < 0 ? random.Between(kWorldLeft - length, -kClearance - length)
                                          : random.Between(kStageWidth + kClearance, kWorldRight);
            const double wave = random.Between(30, 90), phase = random.Between(0, 6.3);
            StrokeLightLine(cr, {y, wave, phase, start, length}, random.Between(0.8, 2.2), 0.35 * (1 - y / 40));
        }
    for (int line = 0; line < 20; ++line) {
        const double y = -kClearance - 66 * std::pow(random.Uniform(), 1.5);
        const double length = random.Between(120, 420), start = random.Between(-length, kStageWidth);
        const double wave = random.Between(40, 110), phase = random.Between(0, 6.3);
        StrokeLightLine(cr, {y, wave, phase, start, length}, random.Between(0.8, 1.8), 0.35 * (1 + y / 80));
    }
}

// The underside of the surface: a bright band crossed by wavering lines of light.
void PaintSurface(cairo_t* cr, Random& random, Random& beyond) {
    constexpr double kGlowDepth = 60;
    Pattern glow(cairo_pattern_create_linear(0, 0, 0, kGlowDepth));
    AddStop(glow.get(), 0.0, Rgb(0xd8f4f4, 0.55));
    AddStop(glow.get(), 1.0, Rgb(0xd8f4f4, 0.0));
    cairo_rectangle(cr, kWorldLeft, 0, kWorldWidth, kGlowDepth);
    cairo_set_source(cr, glow.get());
    cairo_fill(cr);
    // Above the stage the band rounds over and fades, so that it reads as a layer of light.
    FillAbove(cr, {Rgb(0xd8f4f4, 0.55), Rgb(0xd8f4f4, 0.0), kGlowDepth, 24, Rgb(0xd8f4f4, 0.0), 220});

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int line = 0; line < 26; ++line) {
        const double y = random.Between(1, 34);
        const double wave = random.Between(30, 90), phase = random.Between(0, 6.3);
        const double start = random.Between(-100, kStageWidth), length = random.Between(120, 420);
        StrokeLightLine(cr, {y, wave, phase, start, length}, random.Between(0.8, 2.2), 0.35 * (1 - y / 40));
    }
    PaintLightLinesBeyond(cr, beyond);
}

// Shafts of sunlight slanting down from the surface and fading with depth. Above the stage
// each is traced back up into the band of light, fading out before the shafts would meet.
void PaintRays(cairo_t* cr, Random& random) {
    const Point sun{250, -260};
    for (int ray = 0; ray < 11; ++ray) {
        const double x = random.Between(-40, kStageWidth + 120);
        const double width = random.Between(14, 60), reach = random.Between(330, 520);
        const double dx = (x - sun.x) / (0 - sun.y);  // slope away from the sun
        const double spread = width * random.Between(1.6, 2.6);
        const Colour top = Rgb(0xe8fbff, random.Between(0.07, 0.15)), fading = Rgb(0xe8fbff, 0.04);
        Pattern fade(cairo_pattern_create_linear(0, 0, 0, reach));
        AddStop(fade.get(), 0.0, top);
        AddStop(fade.get(), 0.6, fading);
        AddStop(fade.get(), 1.0, Rgb(0xe8fbff, 0.0));
        cairo_move_to(cr, x - width / 2, 0);
        cairo_line_to(cr, x + width / 2, 0);
        cairo_line_to(cr, x + dx * reach + spread / 2, reach);
        cairo_line_to(cr, x + dx * reach - spread / 2, reach);
        cairo_close_path(cr);
        cairo_set_source(cr, fade.get());
        cairo_fill(cr);

        const double narrowing = (spread - width) / reach;  // per pixel of height
        const double rise = std::min(140.0, 0.8 * width / narrowing);
        const Pattern above =
            ContinuationPattern({top, fading, 0.6 * reach, 8, Rgb(0xe8fbff, 0.0), rise}, {0, 0}, {0, -1});
        cairo_move_to(cr, x - width / 2, 0);
        cairo_line_to(cr, x + width / 2, 0);
        cairo_line_to(cr, x + width / 2 - rise * (dx + narrowing / 2), -rise);
        cairo_line_to(cr, x - width / 2 - rise * (dx - narrowing / 2), -rise);
        cairo_close_path(cr);
        cairo_set_source(cr, above.get());
        cairo_fill(cr);
    }
}

void PaintCoralSilhouette(cairo_t* cr, Random& random, Point foot) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int branch = 0; branch < 6; ++branch) {
        const double angle = -std::numbers::pi / 2 + random.Between(-0.7, 0.7);
        const double length = random.Between(14, 38);
        cairo_move_to(cr, foot.x, foot.y);
        cairo_curve_to(cr, foot.x, foot.y - length * 0.4, foot.x + std::cos(angle) * length * 0.6,
                       foot.y + std::sin(angle) * length * 0.6, foot.x + std::cos(angle) * length,
                       foot.y + std::sin(angle) * length);
    }
    cairo_set_line_width(cr, random.Between(2.5, 4.5));
    SetColour(cr, Rgb(0x1e6a90, 0.6));
    cairo_stroke(cr);
}

// Far reef shapes, hazed into the water colour: the further, the fainter. The ridges run on
// through the whole world.
void PaintDistantReef(cairo_t* cr, Random& random, Random& beyond) {
    struct Ridge {
        double base, height;
        Colour colour;
    };
    const Ridge ridges[] = {{400, 70, Rgb(0x1d6790, 0.55)}, {430, 60, Rgb(0x17577e, 0.7)}};
    // Each is filled in three pieces that meet at the stage's edges, so that the stage's own
    // piece is rasterised exactly as it always was.
    constexpr int kStep = 8;
    constexpr int kFirst = -(kWidestMargin / kStep + 1) * kStep, kLast = kStageWidth - kFirst;
    constexpr std::pair<int, int> kPieces[] = {{kFirst, 0}, {0, kStageWidth}, {kStageWidth, kLast}};
    for (const Ridge& ridge : ridges) {
        double phase1 = random.Between(0, 6.3), phase2 = random.Between(0, 6.3);
        for (const auto& [from, to] : kPieces) {
            cairo_move_to(cr, from, kStageHeight);
            for (int x = from; x <= to; x += kStep) {
                const double hill = 0.55 + 0.3 * std::sin(x / 97.0 + phase1) + 0.15 * std::sin(x / 31.0 + phase2);
                cairo_line_to(cr, x, ridge.base - ridge.height * hill);
            }
            cairo_line_to(cr, to, kStageHeight);
            cairo_close_path(cr);
            SetColour(cr, ridge.colour);
            cairo_fill(cr);
        }
    }
    // Branching coral silhouettes standing on the far ridge.
    for (int coral = 0; coral < 7; ++coral) {
        const double x = random.Between(120, 700), y = random.Between(395, 420);
        PaintCoralSilhouette(cr, random, {x, y});
    }
    for (const Box& side : BesideStage(395, 420, 45))
        for (int coral = 0; coral < 4; ++coral) {
            const double x = beyond.Between(side.left, side.right), y = beyond.Between(side.top, side.bottom);
            PaintCoralSilhouette(cr, beyond, {x, y});
        }
}

// A far-off school, only shapes in the blue, to give the water its depth.
void PaintDistantSchool(cairo_t* cr, Random& random, Point centre) {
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

// Drifting specks that catch the light, fewer and fainter high above the stage.
void PaintSpecks(cairo_t* cr, Random& random, Box area, int count) {
    for (int speck = 0; speck < count; ++speck) {
        const double x = random.Between(area.left, area.right), y = random.Between(area.top, area.bottom);
        const double size = random.Between(0.4, 1.4);
        const double light = y >= 0 ? 1 - y / 700 : 1 + y / 450;
        cairo_arc(cr, x, y, size, 0, 2 * std::numbers::pi);
        SetColour(cr, Rgb(0xe0f6ff, random.Between(0.08, 0.3) * light));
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

Surface PaintWater(Region region, int deviceScale) {
    Surface water = NewPicture(region, deviceScale);
    Context cr = DrawOnRegion(water, region);
    Random random(1), beyond(101);  // the stage's own, and the scenery's around it
    PaintDepth(cr.get());
    PaintDistantReef(cr.get(), random, beyond);
    PaintDistantSchool(cr.get(), random, {560, 250});
    PaintDistantSchool(cr.get(), beyond, {-430, 200});
    PaintDistantSchool(cr.get(), beyond, {1180, 300});
    PaintRays(cr.get(), random);
    PaintSurface(cr.get(), random, beyond);
    constexpr Box kSpeckled{0, 20, kStageWidth, 520};
    constexpr int kSpecks = 260;
    PaintSpecks(cr.get(), random, kSpeckled, kSpecks);
    for (const Box& side : BesideStage(kSpeckled.top, kSpeckled.bottom, 2))
        PaintSpecks(cr.get(), beyond, side, AsDenseAs(kSpecks, kSpeckled, side));
    PaintSpecks(cr.get(), beyond, AboveStage(2), AsDenseAs(kSpecks, kSpeckled, AboveStage(2)) / 2);
    PaintVignette(cr.get());
    return water;
}

}  // namespace glimmer::art
