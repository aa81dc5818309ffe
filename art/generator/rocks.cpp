/*
 * Paints one rock standing on the sand: first its shadow, then a shaded body, and on that the
 * specks, growth, cracks, edge light and a dark foot, all clipped to the body's outline. The haze
 * value pushes the rock into the distance by mixing its colour with that of far water and fading
 * the details. Shape and details draw on the caller's random generator, so the order of the steps
 * affects how this rock and later ones look.
 */
#include "rocks.hpp"

#include "canvas.hpp"

#include <cmath>
#include <numbers>

namespace glimmer::art {
namespace {

constexpr Colour farWater = rgb(0x2a6f95);

Polyline rockOutline(Random& random, Point foot, double width, double height)
{
    // The base is a straight line on the sand; the top an uneven arch.
    std::vector<Knot> knots{{foot.x + width * 0.5, foot.y + 2, true}, {foot.x - width * 0.5, foot.y + 2, true}};
    constexpr int steps = 8;
    // Walks the arch from left to right, following on from the left base knot, so the outline
    // closes without crossing itself. Steps 0 and 8 are left out because the base knots already
    // stand there. Step 4 is the top: for a height of 100 it lies 86 to 108 pixels above the foot.
    for (int i = 1; i < steps; ++i) {
        const double angle = std::numbers::pi * (1 - static_cast<double>(i) / steps);
        const double wander = random.between(0.86, 1.08);
        knots.push_back({foot.x + std::cos(angle) * width * 0.5 * wander, foot.y - std::sin(angle) * height * wander});
    }
    return smoothClosed(knots);
}

}  // namespace

void paintRock(cairo_t* cr, Random& random, Point foot, double width, double height, Colour tone, double haze)
{
    const Colour base = mix(tone, farWater, haze);
    // Its shadow on the sand.
    trace(cr, ellipse({foot.x + width * 0.08, foot.y + 3}, width * 0.6, height * 0.1 + 3), true);
    // The shadow fades with distance: a haze of 0.5 halves its opacity to 0.15.
    setColour(cr, rgb(0x2a2418, 0.3 * (1 - haze)));
    cairo_fill(cr);

    const Polyline outline = rockOutline(random, foot, width, height);
    const Box box = boundsOf(outline);
    cairo_save(cr);
    Pattern shade(cairo_pattern_create_linear(foot.x - width * 0.3, box.top, foot.x + width * 0.2, foot.y));
    addStop(shade.get(), 0, lighter(base, 0.28));
    addStop(shade.get(), 0.55, base);
    addStop(shade.get(), 1, darker(base, 0.45));
    trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill_preserve(cr);
    // From here to the last restore, painting stays inside the rock, so the details below may be
    // scattered over its whole bounding box.
    cairo_clip(cr);

    // Pits, speckles and patches of growth on the upper surfaces.
    const double near = 1 - haze;
    // The number of specks follows the area: a rock of 80 by 60 gets 4800 / 40 = 120.
    for (int speck = 0; speck < static_cast<int>(width * height / 40); ++speck) {
        const Point at{random.between(box.left, box.right), random.between(box.top, box.bottom)};
        cairo_arc(cr, at.x, at.y, random.between(0.5, 2.2), 0, 2 * std::numbers::pi);
        setColour(cr, random.below(2) ? rgb(0x1a1a18, 0.18 * near) : rgb(0xf4f0e0, 0.14 * near));
        cairo_fill(cr);
    }
    const Colour growth[] = {rgb(0x6f8a3a), rgb(0xb0607a), rgb(0x8aa04a)};
    for (int patch = 0; patch < static_cast<int>(width / 14); ++patch) {
        const Point at{random.between(box.left, box.right), box.top + random.between(0, 0.45) * height};
        trace(cr, lumpyEllipse(random, at, random.between(4, 12), random.between(2, 5), 0.4), true);
        setColour(cr, withAlpha(mix(growth[random.below(3)], farWater, haze), 0.35 * near));
        cairo_fill(cr);
    }
    for (int crack = 0; crack < 3; ++crack) {
        const double x = random.between(box.left + width * 0.2, box.right - width * 0.2);
        const double y = random.between(box.top + height * 0.3, foot.y - height * 0.2);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + random.between(-8, 8), y + 8, x + random.between(-10, 10), y + 14,
                       x + random.between(-12, 12), y + random.between(16, 28));
    }
    cairo_set_line_width(cr, 1.2);
    setColour(cr, rgb(0x141414, 0.3 * near));
    cairo_stroke(cr);

    // Light from above catches the top edge; the foot sits in shade.
    cairo_save(cr);
    // Cairo stores path points already transformed, so the outline stays shifted after the
    // restore. The clip then cuts off whatever part of the wide line falls outside the rock.
    cairo_translate(cr, 2, 3);
    trace(cr, outline, true);
    cairo_restore(cr);
    cairo_set_line_width(cr, 5);
    setColour(cr, rgb(0xffffff, 0.14 * near));
    cairo_stroke(cr);
    Pattern footShade(cairo_pattern_create_linear(0, foot.y - height * 0.35, 0, foot.y));
    addStop(footShade.get(), 0, rgb(0x000000, 0));
    addStop(footShade.get(), 1, rgb(0x000000, 0.35 * near));
    cairo_set_source(cr, footShade.get());
    // Paints the whole clip, yet only the lowest 35 percent of the height darkens, as the gradient
    // is fully transparent above that.
    cairo_paint(cr);
    // Lifts the clip, which would otherwise trim whatever the caller draws next.
    cairo_restore(cr);
}

}  // namespace glimmer::art
