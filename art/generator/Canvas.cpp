/*
 * Wraps Cairo so that painters work in units while the surface holds deviceScale pixels for each
 * unit. NewSurface sets that scale, the size functions divide by it again, and the drawing helpers
 * take units throughout. Colour, line width and font set by the helpers stay on the context until
 * something changes them or a restore undoes them.
 */
#include "Canvas.h"

#include <numbers>

namespace glimmer::art {
namespace {

int DeviceScaleOf(cairo_surface_t* surface) {
    double x = 1, y = 1;
    cairo_surface_get_device_scale(surface, &x, &y);
    // Only the horizontal scale is read, which suffices because NewSurface sets both alike and to
    // a whole number.
    return static_cast<int>(x);
}

}  // namespace

Surface NewSurface(int width, int height, int deviceScale) {
    // A 65 by 85 picture at scale 3 gets 195 by 255 pixels.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * deviceScale, height * deviceScale));
    cairo_surface_set_device_scale(surface.get(), deviceScale, deviceScale);
    return surface;
}

Context DrawOn(const Surface& surface) { return Context(cairo_create(surface.get())); }

int WidthOf(const Surface& surface) { return PixelWidthOf(surface) / DeviceScaleOf(surface); }
int HeightOf(const Surface& surface) { return PixelHeightOf(surface) / DeviceScaleOf(surface); }
int PixelWidthOf(const Surface& surface) { return cairo_image_surface_get_width(surface.get()); }
int PixelHeightOf(const Surface& surface) { return cairo_image_surface_get_height(surface.get()); }

int DeviceScaleOf(const Surface& surface) { return DeviceScaleOf(surface.get()); }
int DeviceScaleOf(cairo_t* cr) { return DeviceScaleOf(cairo_get_target(cr)); }

void SetColour(cairo_t* cr, Colour colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

void AddStop(cairo_pattern_t* pattern, double offset, Colour colour) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

// Adds a closed path without painting it. The radius should be at most half the shorter side, or
// the arcs overlap.
void TraceRoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
    constexpr double kPi = std::numbers::pi;
    // Without a new sub-path, Cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void FillAndOutline(cairo_t* cr, Colour fill, Colour outline, double lineWidth) {
    SetColour(cr, fill);
    // The path must survive the fill for the stroke, which then uses it up.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, lineWidth);
    SetColour(cr, outline);
    cairo_stroke(cr);
}

void UseFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

void PaintPictureInto(cairo_t* cr, const Surface& picture, double x, double y, double width, double height) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Dividing by the size in units makes the picture's own device scale irrelevant: 30 units
    // drawn 90 wide are scaled by 3.
    cairo_scale(cr, width / WidthOf(picture), height / HeightOf(picture));
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

Surface Scaled(const Surface& source, int width, int height) {
    // Keeps the source's device scale, so a sharper set stays as sharp after scaling.
    Surface result = NewSurface(width, height, DeviceScaleOf(source));
    PaintPictureInto(DrawOn(result).get(), source, 0, 0, width, height);
    return result;
}

}  // namespace glimmer::art
