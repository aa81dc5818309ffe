#pragma once

#include "Colour.h"

#include <cairo.h>

#include <memory>

namespace glimmer::art {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct PatternRelease {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;
using Pattern = std::unique_ptr<cairo_pattern_t, PatternRelease>;

// A transparent ARGB picture of the given size, held at `deviceScale` pixels for each unit of
// that size: painters draw in units, and at 2 or 3 the same painters draw sharper pictures.
Surface NewSurface(int width, int height, int deviceScale);
Context DrawOn(const Surface& surface);

// The size in units, and in pixels.
int WidthOf(const Surface& surface);
int HeightOf(const Surface& surface);
int PixelWidthOf(const Surface& surface);
int PixelHeightOf(const Surface& surface);
int DeviceScaleOf(const Surface& surface);
int DeviceScaleOf(cairo_t* cr);  // of the picture it draws on

void SetColour(cairo_t* cr, Colour colour);
void AddStop(cairo_pattern_t* pattern, double offset, Colour colour);

void TraceRoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);

// Fills the current path and draws its outline.
void FillAndOutline(cairo_t* cr, Colour fill, Colour outline, double lineWidth);

// Text in the sans-serif face the desktop has (Liberation Sans, DejaVu Sans as fallback).
void UseFont(cairo_t* cr, double size, bool bold = false);

// Draws `picture` stretched to fill the given rectangle.
void PaintPictureInto(cairo_t* cr, const Surface& picture, double x, double y, double width, double height);

// A new picture holding a copy of `source` scaled to the given size, smoothly filtered.
Surface Scaled(const Surface& source, int width, int height);

}  // namespace glimmer::art
