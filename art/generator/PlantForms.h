#pragma once

#include "Colour.h"
#include "Random.h"
#include "Shape.h"

#include <cairo.h>

namespace glimmer::art {

// Each grows from `root` up to about `height` pixels; `lean` bends it with the current
// (positive to the right, as a fraction of its height).
void PaintSeagrass(cairo_t* cr, Random& random, Point root, double height, double lean, int blades, Colour colour);
void PaintSwordPlant(cairo_t* cr, Random& random, Point root, double height, double lean, int leaves, Colour colour);
void PaintRedWeed(cairo_t* cr, Random& random, Point root, double height, double lean, int stems, Colour colour);

}  // namespace glimmer::art
