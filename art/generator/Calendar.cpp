/*
 * Paints a blank calendar page in layers: a shadow, the paper, a header band and ruled lines
 * clipped to the page, then the turned-up corner and the binding rings. The page and its shadow
 * share one outline, traced by TracePage at different offsets, and kHeaderBottom fixes where the
 * band ends and the lines begin.
 */
#include "Calendar.h"

#include <numbers>

namespace glimmer::art {
namespace {

constexpr double kHeaderBottom = 27;

// Only traces the path; the caller fills it. Cairo joins each arc to the point before it with a
// straight line, which forms the sides.
void TracePage(cairo_t* cr, double left, double top, double right, double bottom, double radius) {
    constexpr double kQuarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, right - radius, top + radius, radius, -kQuarter, 0);
    cairo_line_to(cr, right, bottom - 9);
    cairo_line_to(cr, right - 9, bottom);  // the corner is turned up
    cairo_arc(cr, left + radius, bottom - radius, radius, kQuarter, 2 * kQuarter);
    cairo_arc(cr, left + radius, top + radius, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

}  // namespace

Surface PaintCalendar(int deviceScale) {
    Surface calendar = NewSurface(kCalendarWidth, kCalendarHeight, deviceScale);
    Context context = DrawOn(calendar);
    cairo_t* cr = context.get();
    // The edges fall at 62.5 and 82.5, which leaves room for the shadow, 2 units further out,
    // inside the 65 by 85 picture.
    const double right = kCalendarWidth - 2.5, bottom = kCalendarHeight - 2.5;

    // A soft shadow lifts the page off the water.
    TracePage(cr, 2.5, 3.5, right + 2, bottom + 2, 5);
    SetColour(cr, Rgb(0x001020, 0.35));
    cairo_fill(cr);

    TracePage(cr, 0.5, 1.5, right, bottom, 5);
    Pattern paper(cairo_pattern_create_linear(0, kHeaderBottom, 0, bottom));
    AddStop(paper.get(), 0, Rgb(0xfffdf6));
    AddStop(paper.get(), 1, Rgb(0xefe9da));
    cairo_set_source(cr, paper.get());
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The band is drawn as a plain rectangle across the full width, and this clip trims it to the
    // page's rounded corners.
    cairo_clip(cr);
    Pattern header(cairo_pattern_create_linear(0, 0, 0, kHeaderBottom));
    AddStop(header.get(), 0, Rgb(0xe4eef8));
    AddStop(header.get(), 1, Rgb(0xcfdff0));
    cairo_rectangle(cr, 0, 0, kCalendarWidth, kHeaderBottom);
    cairo_set_source(cr, header.get());
    cairo_fill(cr);
    cairo_rectangle(cr, 0, kHeaderBottom, kCalendarWidth, 1.2);
    SetColour(cr, Rgb(0x8aa6c8));
    cairo_fill(cr);
    // Faint ruled lines on the page.
    for (double y = kHeaderBottom + 12.5; y < bottom - 4; y += 10) {
        // The lines fall at 39.5, 49.5, 59.5 and 69.5; the next, at 79.5, would pass the limit of
        // 78.5. They gather in one path for a single stroke.
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, right - 4, y);
    }
    cairo_set_line_width(cr, 0.6);
    SetColour(cr, Rgb(0xb8c4d4, 0.35));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Rgb(0x6f86a4));
    cairo_stroke(cr);

    // The turned-up corner.
    cairo_move_to(cr, right, bottom - 9);
    // The flap's outer points are the ends of the cut in TracePage, so the 9 must be the same in
    // both places.
    cairo_line_to(cr, right - 8, bottom - 8);
    cairo_line_to(cr, right - 9, bottom);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xdcd3bf));
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb(0x6f86a4));
    cairo_stroke(cr);

    // Two binding rings at the top edge, clear of the month.
    for (const double x : {9.0, 55.0}) {
        cairo_rectangle(cr, x - 2.5, 0, 5, 5);
        SetColour(cr, Rgb(0x4a5568));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 1.2, 0.5, 1.5, 4);
        SetColour(cr, Rgb(0xc8d0dc));
        cairo_fill(cr);
    }
    return calendar;
}

}  // namespace glimmer::art
