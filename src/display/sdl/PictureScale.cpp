#include "display/sdl/PictureScale.h"

#include <cairo.h>

#include <optional>

#include "display/sdl/MemoryPages.h"

namespace glimmer {

namespace {

std::optional<cairo_format_t> CairoFormat(Uint32 pixelFormat) {
    switch (pixelFormat) {
        case SDL_PIXELFORMAT_ARGB8888: return CAIRO_FORMAT_ARGB32;
        case SDL_PIXELFORMAT_RGB888: return CAIRO_FORMAT_RGB24;
        case SDL_PIXELFORMAT_RGB565: return CAIRO_FORMAT_RGB16_565;
        default: return std::nullopt;
    }
}

cairo_surface_t* CairoView(const SDL_Surface& surface, cairo_format_t format) {
    return cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface.pixels), format, surface.w,
                                               surface.h, surface.pitch);
}

// Scales rows `first` on of a picture of `whole` rows into the rectangle `at` of `onto`, as the
// whole picture would be, within `clip`: over what is there, or in its place.
bool Paint(const SDL_Surface& rows, int first, int whole, SDL_Surface& onto, SDL_Rect at, SDL_Rect clip,
           cairo_operator_t how) {
    const std::optional<cairo_format_t> fromFormat = CairoFormat(rows.format->format);
    const std::optional<cairo_format_t> intoFormat = CairoFormat(onto.format->format);
    if (!fromFormat || !intoFormat) {
        SDL_SetError("no picture is scaled in this pixel format");
        return false;
    }
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&at, &clip, &shown)) return true;
    cairo_surface_t* from = CairoView(rows, *fromFormat);
    cairo_surface_t* into = CairoView(onto, *intoFormat);
    cairo_t* cairo = cairo_create(into);
    cairo_rectangle(cairo, shown.x, shown.y, shown.w, shown.h);
    cairo_clip(cairo);
    cairo_translate(cairo, at.x, at.y);
    cairo_scale(cairo, static_cast<double>(at.w) / rows.w, static_cast<double>(at.h) / whole);
    cairo_set_source_surface(cairo, from, 0, first);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    // A picture's edge pixels are not mixed with the nothing around it.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_set_operator(cairo, how);
    cairo_paint(cairo);
    const bool painted = cairo_status(cairo) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cairo);
    cairo_surface_finish(into);
    cairo_surface_destroy(into);
    cairo_surface_destroy(from);
    if (!painted) SDL_OutOfMemory();
    return painted;
}

}  // namespace

SurfaceHandle ScaledPicture(SurfaceHandle picture, int width, int height) {
    // Painted whole below: the source is extended to every edge.
    SurfaceHandle scaled(NewUnclearedSurface(width, height, picture->format->format));
    const SDL_Rect all{0, 0, width, height};
    if (!scaled || !Paint(*picture, 0, picture->h, *scaled, all, all, CAIRO_OPERATOR_SOURCE)) return nullptr;
    return scaled;
}

bool DrawScaled(const SDL_Surface& rows, int first, int whole, SDL_Surface& onto, SDL_Rect at, SDL_Rect clip) {
    return Paint(rows, first, whole, onto, at, clip, rows.format->Amask ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
}

}  // namespace glimmer
