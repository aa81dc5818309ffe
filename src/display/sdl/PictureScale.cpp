#include "display/sdl/PictureScale.h"

#include <cairo.h>

namespace glimmer {

namespace {

cairo_surface_t* CairoView(SDL_Surface& surface, cairo_format_t format) {
    return cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface.pixels), format, surface.w,
                                               surface.h, surface.pitch);
}

}  // namespace

SurfaceHandle ScaledPicture(SurfaceHandle picture, int width, int height) {
    const Uint32 format = picture->format->format;
    const bool withAlpha = format == SDL_PIXELFORMAT_ARGB8888;
    const cairo_format_t cairoFormat = withAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    SurfaceHandle scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (!scaled) return nullptr;

    cairo_surface_t* from = CairoView(*picture, cairoFormat);
    cairo_surface_t* into = CairoView(*scaled, cairoFormat);
    cairo_t* cairo = cairo_create(into);
    cairo_scale(cairo, static_cast<double>(width) / picture->w, static_cast<double>(height) / picture->h);
    cairo_set_source_surface(cairo, from, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    // An opaque picture's edge pixels are not mixed with the nothing around it.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo);
    const bool painted = cairo_status(cairo) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cairo);
    cairo_surface_finish(into);
    cairo_surface_destroy(into);
    cairo_surface_destroy(from);
    if (!painted) return nullptr;
    return scaled;
}

}  // namespace glimmer
