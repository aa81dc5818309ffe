#pragma once

#include "Random.h"

#include <cairo.h>

namespace glimmer::art {

// Height of the sand's surface at x, in screen pixels: a gentle swell around the sand line.
double SeabedAt(double x);

// The sand from its surface down to the bottom of the world: ripples and flickering light.
// `random` draws the stage's own, `beyond` those of the scenery around it.
void PaintSand(cairo_t* cr, Random& random, Random& beyond);

// A low drift of sand heaped against something standing in it, the foot of which it hides.
void PaintSandHeap(cairo_t* cr, double x, double width, double height);

// Pebbles, shells and starfish strewn over the front of the sand.
void PaintSandDetails(cairo_t* cr, Random& random, Random& beyond);

}  // namespace glimmer::art
