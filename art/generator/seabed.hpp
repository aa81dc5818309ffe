#pragma once

#include "random.hpp"

#include <cairo.h>

namespace glimmer::art {

// Height of the sand's surface at x, in screen pixels: a gentle swell around the sand line.
double seabedAt(double x);

// The sand from its surface down to the bottom of the screen: ripples and flickering light.
void paintSand(cairo_t* cr, Random& random);

// A low drift of sand heaped against something standing in it, the foot of which it hides.
void paintSandHeap(cairo_t* cr, double x, double width, double height);

// Pebbles, shells and a starfish strewn over the front of the sand.
void paintSandDetails(cairo_t* cr, Random& random);

}  // namespace glimmer::art
