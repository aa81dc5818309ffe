/*
 * Paints the icon in layers: a water gradient in a rounded square, pale slanting beams clipped to
 * it, the fish's portrait, and bubbles on top.
 */
#include "Icon.h"

#include "FishPainter.h"

#include <numbers>
#include <tuple>

namespace glimmer::art {

Surface PaintIcon(const FishKind& fish, int deviceScale) {
    constexpr double kPi = std::numbers::pi;
    constexpr double kEdge = 4, kSize = kIconSize - 2 * kEdge, kRadius = 26;
    Surface icon = NewSurface(kIconSize, kIconSize, deviceScale);
    Context context = DrawOn(icon);
    cairo_t* cr = context.get();

    TraceRoundedRectangle(cr, kEdge, kEdge, kSize, kSize, kRadius);
    Pattern water(cairo_pattern_create_linear(0, kEdge, 0, kEdge + kSize));
    AddStop(water.get(), 0, Rgb(0x58c0d8));
    AddStop(water.get(), 1, Rgb(0x0f4a78));
    cairo_set_source(cr, water.get());
    // Keeps the rounded square as the path, so that it can become the clip for the beams.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (const double x : {30.0, 70.0, 104.0}) {
        cairo_move_to(cr, x - 6, 0);
        cairo_line_to(cr, x + 6, 0);
        cairo_line_to(cr, x + 30, kIconSize);
        cairo_line_to(cr, x + 8, kIconSize);
        cairo_close_path(cr);
    }
    SetColour(cr, Rgb(0xffffff, 0.1));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, 2);
    SetColour(cr, Rgb(0x0a2f50, 0.8));
    cairo_stroke(cr);

    const Surface portrait = FishPortrait(fish, 104, 80, deviceScale);
    // The portrait is 104 wide, so starting at 12 leaves 12 on the right as well: 12 + 104 + 12 =
    // 128. It keeps its own transparent surroundings, and the water shows through.
    cairo_set_source_surface(cr, portrait.get(), 12, 30);
    cairo_paint(cr);

    for (const auto& [x, y, r] :
         {std::tuple{98.0, 30.0, 6.0}, std::tuple{86.0, 18.0, 4.0}, std::tuple{100.0, 12.0, 3.0}}) {
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        FillAndOutline(cr, Rgb(0xd8f4ff, 0.45), Rgb(0xffffff, 0.9), 1.5);
        // A small glint, up and to the left of the bubble's centre.
        cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.3, 0, 2 * kPi);
        SetColour(cr, Rgb(0xffffff));
        cairo_fill(cr);
    }
    return icon;
}

}  // namespace glimmer::art
