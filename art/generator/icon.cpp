/*
 * Paints the window icon from back to front: a water gradient in a rounded square, slanting shafts
 * of light clipped to it, the portrait of the given fish, then three bubbles. Each layer goes over
 * the ones before it, so the order of the blocks decides what stays visible.
 */
#include "icon.hpp"

#include "fish_painter.hpp"

#include <numbers>
#include <tuple>

namespace glimmer::art {

Surface paintIcon(const FishKind& fish)
{
    constexpr double pi = std::numbers::pi;
    constexpr double edge = 4, size = iconSize - 2 * edge, radius = 26;
    Surface icon = newSurface(iconSize, iconSize);
    Context context = drawOn(icon);
    cairo_t* cr = context.get();

    traceRoundedRectangle(cr, edge, edge, size, size, radius);
    Pattern water(cairo_pattern_create_linear(0, edge, 0, edge + size));
    addStop(water.get(), 0, rgb(0x58c0d8));
    addStop(water.get(), 1, rgb(0x0f4a78));
    cairo_set_source(cr, water.get());
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The path kept by the fill becomes the clip, because the shafts run the full height of the
    // picture and would spill past the square: the last one reaches x = 134 at the bottom, while
    // the square ends at 124.
    cairo_clip(cr);
    for (const double x : {30.0, 70.0, 104.0}) {
        cairo_move_to(cr, x - 6, 0);
        cairo_line_to(cr, x + 6, 0);
        cairo_line_to(cr, x + 30, iconSize);
        cairo_line_to(cr, x + 8, iconSize);
        cairo_close_path(cr);
    }
    setColour(cr, rgb(0xffffff, 0.1));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, 2);
    setColour(cr, rgb(0x0a2f50, 0.8));
    cairo_stroke(cr);

    const Surface portrait = fishPortrait(fish, 104, 80);
    cairo_set_source_surface(cr, portrait.get(), 12, 30);
    cairo_paint(cr);

    for (const auto& [x, y, r] : {std::tuple{98.0, 30.0, 6.0}, std::tuple{86.0, 18.0, 4.0}, std::tuple{100.0, 12.0, 3.0}}) {
        cairo_arc(cr, x, y, r, 0, 2 * pi);
        fillAndOutline(cr, rgb(0xd8f4ff, 0.45), rgb(0xffffff, 0.9), 1.5);
        cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.3, 0, 2 * pi);
        setColour(cr, rgb(0xffffff));
        cairo_fill(cr);
    }
    return icon;
}

}  // namespace glimmer::art
