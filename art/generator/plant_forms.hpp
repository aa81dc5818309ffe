#pragma once

#include "colour.hpp"
#include "random.hpp"
#include "shape.hpp"

#include <cairo.h>

namespace glimmer::art {

// Each grows from `root` up to about `height` pixels; `lean` bends it with the current
// (positive to the right, as a fraction of its height).
void paintSeagrass(cairo_t* cr, Random& random, Point root, double height, double lean, int blades, Colour colour);
void paintSwordPlant(cairo_t* cr, Random& random, Point root, double height, double lean, int leaves, Colour colour);
void paintRedWeed(cairo_t* cr, Random& random, Point root, double height, double lean, int stems, Colour colour);

}  // namespace glimmer::art
