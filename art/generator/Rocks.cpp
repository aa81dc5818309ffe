/*
 * Paints one boulder in layers from back to front: shadow, shaded body, specks, growth, cracks, a
 * light upper edge and a dark foot. RockOutline makes the shape, which PaintRock first fills and
 * then uses as a clip, so the later layers can be scattered over its whole bounding box. A growing
 * `haze` moves the colours towards the water's and thins the details, until at 1 none of them
 * shows.
 */
#include "Rocks.h"

#include "Canvas.h"

#include <cmath>
#include <numbers>

namespace glimmer::art {
namespace {

constexpr Colour kFarWater = Rgb(0x2a6f95);

Polyline RockOutline(Random& random, Point foot, double width, double height) {
    // The base is a straight line on the sand; the top an uneven arch.
    std::vector<Knot> knots{{foot.x + width * 0.5, foot.y + 2, true}, {foot.x - width * 0.5, foot.y + 2, true}};
    constexpr int kSteps = 8;
    // Goes from left to right over the top, which joins the right-to-left base into one loop. For
    // a height of 60 the middle knot (i = 4) stands 51.6 to 64.8 above the foot.
    for (int i = 1; i < kSteps; ++i) {
        const double angle = std::numbers::pi * (1 - static_cast<double>(i) / kSteps);
        const double wander = random.Between(0.86, 1.08);
        knots.push_back({foot.x + std::cos(angle) * width * 0.5 * wander, foot.y - std::sin(angle) * height * wander});
    }
    return SmoothClosed(knots);
}

}  // namespace

void PaintRock(cairo_t* cr, Random& random, Point foot, double width, double height, Colour tone, double haze) {
    const Colour base = Mix(tone, kFarWater, haze);
    // Its shadow on the sand.
    Trace(cr, Ellipse({foot.x + width * 0.08, foot.y + 3}, width * 0.6, height * 0.1 + 3), true);
    SetColour(cr, Rgb(0x2a2418, 0.3 * (1 - haze)));
    cairo_fill(cr);

    const Polyline outline = RockOutline(random, foot, width, height);
    const Box box = BoundsOf(outline);
    cairo_save(cr);
    Pattern shade(cairo_pattern_create_linear(foot.x - width * 0.3, box.top, foot.x + width * 0.2, foot.y));
    AddStop(shade.get(), 0, Lighter(base, 0.28));
    AddStop(shade.get(), 0.55, base);
    AddStop(shade.get(), 1, Darker(base, 0.45));
    Trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    // Keeps the path for the clip, which holds until the last cairo_restore.
    cairo_fill_preserve(cr);
    cairo_clip(cr);

    // Pits, speckles and patches of growth on the upper surfaces.
    const double near = 1 - haze;
    // A rock of 100 by 60 gets 150 specks; those that land outside the outline are clipped away.
    for (int speck = 0; speck < static_cast<int>(width * height / 40); ++speck) {
        const Point at{random.Between(box.left, box.right), random.Between(box.top, box.bottom)};
        cairo_arc(cr, at.x, at.y, random.Between(0.5, 2.2), 0, 2 * std::numbers::pi);
        SetColour(cr, random.Below(2) ? Rgb(0x1a1a18, 0.18 * near) : Rgb(0xf4f0e0, 0.14 * near));
        cairo_fill(cr);
    }
    const Colour growth[] = {Rgb(0x6f8a3a), Rgb(0xb0607a), Rgb(0x8aa04a)};
    for (int patch = 0; patch < static_cast<int>(width / 14); ++patch) {
        const Point at{random.Between(box.left, box.right), box.top + random.Between(0, 0.45) * height};
        Trace(cr, LumpyEllipse(random, at, random.Between(4, 12), random.Between(2, 5), 0.4), true);
        SetColour(cr, WithAlpha(Mix(growth[random.Below(3)], kFarWater, haze), 0.35 * near));
        cairo_fill(cr);
    }
    // The three cracks share one path and one stroke, so they do not darken where they cross.
    for (int crack = 0; crack < 3; ++crack) {
        const double x = random.Between(box.left + width * 0.2, box.right - width * 0.2);
        const double y = random.Between(box.top + height * 0.3, foot.y - height * 0.2);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + random.Between(-8, 8), y + 8, x + random.Between(-10, 10), y + 14,
                       x + random.Between(-12, 12), y + random.Between(16, 28));
    }
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, Rgb(0x141414, 0.3 * near));
    cairo_stroke(cr);

    // Light from above catches the top edge; the foot sits in shade.
    cairo_save(cr);
    // The shift acts only while the path is traced; cairo_restore leaves the path where it is.
    // Moved right and down, the wide stroke falls inside the rock along its top, but outside the
    // clip along its base.
    cairo_translate(cr, 2, 3);
    Trace(cr, outline, true);
    cairo_restore(cr);
    cairo_set_line_width(cr, 5);
    SetColour(cr, Rgb(0xffffff, 0.14 * near));
    cairo_stroke(cr);
    Pattern footShade(cairo_pattern_create_linear(0, foot.y - height * 0.35, 0, foot.y));
    AddStop(footShade.get(), 0, Rgb(0x000000, 0));
    AddStop(footShade.get(), 1, Rgb(0x000000, 0.35 * near));
    cairo_set_source(cr, footShade.get());
    // Paints the whole clip, but the gradient is clear above the lowest 35% of the height.
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace glimmer::art
