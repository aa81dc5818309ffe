#pragma once

#include "Colour.h"
#include "Random.h"
#include "Shape.h"

#include <cairo.h>

namespace glimmer::art {

// A boulder resting on the sand; `foot` is the middle of its base. `haze` (0 near, 1 far) fades
// it into the water.
void PaintRock(cairo_t* cr, Random& random, Point foot, double width, double height, Colour tone, double haze);

}  // namespace glimmer::art
