/*
 * Wraps the Cairo calls that the painters share: making pictures and contexts, setting colours and
 * fonts, and copying a picture at another size. Pictures and contexts are returned as owning
 * handles, which release the Cairo object when they go.
 */
#include "canvas.hpp"

namespace art {

Surface newSurface(int width, int height)
{
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

// The context holds its own reference to the surface, so the two handles may be released in either
// order.
Context drawOn(const Surface& surface) { return Context(cairo_create(surface.get())); }

int widthOf(const Surface& surface) { return cairo_image_surface_get_width(surface.get()); }
int heightOf(const Surface& surface) { return cairo_image_surface_get_height(surface.get()); }

void setColour(cairo_t* cr, Colour colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

void addStop(cairo_pattern_t* pattern, double offset, Colour colour)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

void useFont(cairo_t* cr, double size, bool bold)
{
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

Surface scaled(const Surface& source, int width, int height)
{
    Surface result = newSurface(width, height);
    Context cr = drawOn(result);
    // Must come before the source is set, as Cairo fixes a source to the transformation then in
    // force. Going from 100 to 50 pixels wide gives a factor of 0.5; the source must not be empty.
    cairo_scale(cr.get(), static_cast<double>(width) / widthOf(source),
                static_cast<double>(height) / heightOf(source));
    cairo_set_source_surface(cr.get(), source.get(), 0, 0);
    // The filter belongs to the current source, so it is set after the source and would be lost
    // with a new one.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    return result;
}

}  // namespace art
