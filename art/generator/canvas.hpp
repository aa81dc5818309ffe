#pragma once

#include "colour.hpp"

#include <cairo.h>

#include <memory>

namespace art {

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

// A transparent ARGB picture of the given size.
Surface newSurface(int width, int height);
Context drawOn(const Surface& surface);

int widthOf(const Surface& surface);
int heightOf(const Surface& surface);

void setColour(cairo_t* cr, Colour colour);
void addStop(cairo_pattern_t* pattern, double offset, Colour colour);

// Text in the sans-serif face the desktop has (Liberation Sans, DejaVu Sans as fallback).
void useFont(cairo_t* cr, double size, bool bold = false);

// A new picture holding a copy of `source` scaled to the given size, smoothly filtered.
Surface scaled(const Surface& source, int width, int height);

}  // namespace art
