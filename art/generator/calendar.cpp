/*
 * Draws a blank calendar page with a shadow, a header band, ruled lines, a turned-up corner and
 * two binding rings. tracePage supplies the same outline, shifted, for the shadow and the paper.
 * The parts are painted from the bottom up, each covering what lies beneath it.
 */
#include "calendar.hpp"

#include <numbers>

namespace glimmer::art {
namespace {

constexpr double headerBottom = 27;

void tracePage(cairo_t* cr, double left, double top, double right, double bottom, double radius)
{
    constexpr double quarter = std::numbers::pi / 2;
    // Starts afresh, so that no line is drawn from a leftover point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, right - radius, top + radius, radius, -quarter, 0);
    // Runs clockwise from the top right. Cairo joins each arc to the point before it, so the other
    // straight sides need no calls of their own, but this corner is cut by hand.
    cairo_line_to(cr, right, bottom - 9);
    cairo_line_to(cr, right - 9, bottom);  // the corner is turned up
    cairo_arc(cr, left + radius, bottom - radius, radius, quarter, 2 * quarter);
    cairo_arc(cr, left + radius, top + radius, radius, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

}  // namespace

Surface paintCalendar()
{
    Surface calendar = newSurface(calendarWidth, calendarHeight);
    Context context = drawOn(calendar);
    cairo_t* cr = context.get();
    // Leaves room for the shadow, which reaches 2 pixels further and so ends half a pixel inside
    // the picture.
    const double right = calendarWidth - 2.5, bottom = calendarHeight - 2.5;

    // A soft shadow lifts the page off the water.
    tracePage(cr, 2.5, 3.5, right + 2, bottom + 2, 5);
    setColour(cr, rgb(0x001020, 0.35));
    cairo_fill(cr);

    tracePage(cr, 0.5, 1.5, right, bottom, 5);
    Pattern paper(cairo_pattern_create_linear(0, headerBottom, 0, bottom));
    addStop(paper.get(), 0, rgb(0xfffdf6));
    addStop(paper.get(), 1, rgb(0xefe9da));
    cairo_set_source(cr, paper.get());
    // The path is kept because the clip below needs it.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Cuts the header band to the page's rounded corners; without it the band's square ends would
    // stick out.
    cairo_clip(cr);
    Pattern header(cairo_pattern_create_linear(0, 0, 0, headerBottom));
    addStop(header.get(), 0, rgb(0xe4eef8));
    addStop(header.get(), 1, rgb(0xcfdff0));
    cairo_rectangle(cr, 0, 0, calendarWidth, headerBottom);
    cairo_set_source(cr, header.get());
    cairo_fill(cr);
    cairo_rectangle(cr, 0, headerBottom, calendarWidth, 1.2);
    setColour(cr, rgb(0x8aa6c8));
    cairo_fill(cr);
    // Faint ruled lines on the page.
    for (double y = headerBottom + 12.5; y < bottom - 4; y += 10) {
        // The first line lies at 27 + 12.5 = 39.5. The lines gather in one path and are stroked
        // together after the loop.
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, right - 4, y);
    }
    cairo_set_line_width(cr, 0.6);
    setColour(cr, rgb(0xb8c4d4, 0.35));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, rgb(0x6f86a4));
    cairo_stroke(cr);

    // The turned-up corner.
    cairo_move_to(cr, right, bottom - 9);
    // This point lies on the page's side of the cut, so the triangle looks like paper folded
    // inwards.
    cairo_line_to(cr, right - 8, bottom - 8);
    cairo_line_to(cr, right - 9, bottom);
    cairo_close_path(cr);
    setColour(cr, rgb(0xdcd3bf));
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0x6f86a4));
    cairo_stroke(cr);

    // Two binding rings at the top edge, clear of the month.
    for (const double x : {9.0, 55.0}) {
        // The rings come last and start above the page's top edge at 1.5, so they lie across it.
        cairo_rectangle(cr, x - 2.5, 0, 5, 5);
        setColour(cr, rgb(0x4a5568));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 1.2, 0.5, 1.5, 4);
        setColour(cr, rgb(0xc8d0dc));
        cairo_fill(cr);
    }
    return calendar;
}

}  // namespace glimmer::art
