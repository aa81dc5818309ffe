#pragma once

#include "colour.hpp"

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

// A transparent ARGB picture of the given size.
Surface newSurface(int width, int height);
Context drawOn(const Surface& surface);

// A full-width layer that the scene draws `top` pixels down the screen, to be drawn on in
// screen coordinates.
Context drawOnLayer(const Surface& layer, int top);

int widthOf(const Surface& surface);
int heightOf(const Surface& surface);

void setColour(cairo_t* cr, Colour colour);
void addStop(cairo_pattern_t* pattern, double offset, Colour colour);

void traceRoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);

// Fills the current path and draws its outline.
void fillAndOutline(cairo_t* cr, Colour fill, Colour outline, double lineWidth);

// Text in the sans-serif face the desktop has (Liberation Sans, DejaVu Sans as fallback).
void useFont(cairo_t* cr, double size, bool bold = false);

// Draws `picture` stretched to fill the given rectangle.
void paintPictureInto(cairo_t* cr, const Surface& picture, double x, double y, double width, double height);

// A new picture holding a copy of `source` scaled to the given size, smoothly filtered.
Surface scaled(const Surface& source, int width, int height);

}  // namespace glimmer::art
