#include "Bubbles.h"

#include "Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glimmer::art {
namespace {

// A bubble is clear in the middle, bright at its rim, with the sun's reflection up and left.
void PaintBubbleAt(cairo_t* cr, Point centre, double radius) {
    Pattern body(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius));
    AddStop(body.get(), 0.0, Rgb(0xbfe8ff, 0.22));
    AddStop(body.get(), 0.7, Rgb(0xc8eeff, 0.4));
    AddStop(body.get(), 1.0, Rgb(0xeafaff, 0.85));
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    cairo_arc(cr, centre.x - radius * 0.35, centre.y - radius * 0.35, std::max(0.7, radius * 0.32), 0,
              2 * std::numbers::pi);
    SetColour(cr, Rgb(0xffffff));
    cairo_fill(cr);
}

// At two pixels a drawn circle is only a blur, so the four pixels are set by hand. The finer
// sets round off its outer corners, so that it does not show as a square.
Surface PaintTinyBubble(int deviceScale) {
    Surface bubble = NewSurface(2, 2, deviceScale);
    Context cr = DrawOn(bubble);
    if (deviceScale > 1) {
        TraceRoundedRectangle(cr.get(), 0, 0, 2, 2, 0.4);
        cairo_clip(cr.get());
    }
    const Colour pixels[2][2] = {{Rgb(0xffffff), Rgb(0xc6ecff, 0.75)}, {Rgb(0xc6ecff, 0.75), Rgb(0x9fd6f2, 0.6)}};
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            cairo_rectangle(cr.get(), x, y, 1, 1);
            SetColour(cr.get(), pixels[y][x]);
            cairo_fill(cr.get());
        }
    return bubble;
}

}  // namespace

Surface PaintBubble(int size, int deviceScale) {
    if (size <= 2) return PaintTinyBubble(deviceScale);
    Surface bubble = NewSurface(size, size, deviceScale);
    Context cr = DrawOn(bubble);
    PaintBubbleAt(cr.get(), {size / 2.0, size / 2.0}, size / 2.0);
    // At a few pixels the round highlight blurs; one whole bright pixel keeps it sparkling.
    cairo_rectangle(cr.get(), size / 4, size / 4, 1, 1);
    SetColour(cr.get(), Rgb(0xffffff));
    cairo_fill(cr.get());
    return bubble;
}

Surface PaintBubbleColumn(int deviceScale) {
    Surface column = NewSurface(kBubbleColumnWidth, kBubbleColumnHeight, deviceScale);
    Context cr = DrawOn(column);
    Random random(4);
    // The stream wanders from side to side and comes in puffs; bubbles grow as they rise and
    // the pressure falls. It thins out towards its foot, which starts below the source.
    for (int placed = 0; placed < 200;) {
        const double y = random.Between(8, kBubbleColumnHeight - 8);
        const double puff = 0.3 + 0.7 * (0.5 + 0.5 * std::sin(2 * std::numbers::pi * y / 130));
        const double foot = std::min(1.0, (kBubbleColumnHeight - y) / 110);
        if (random.Uniform() > puff * foot) continue;
        ++placed;
        const double rise = 1 - y / kBubbleColumnHeight;
        const double middle = kBubbleColumnWidth / 2.0 + 14 * std::sin(y / 47.0) + 6 * std::sin(y / 13.0 + 1);
        const double radius = random.Between(1.0, 2.2 + 3.5 * rise);
        const double x =
            std::clamp(middle + random.Between(-1, 1) * (6 + 16 * rise), radius + 2, kBubbleColumnWidth - radius - 2);
        PaintBubbleAt(cr.get(), {x, y}, radius);
    }
    return column;
}

}  // namespace glimmer::art
