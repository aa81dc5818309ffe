#pragma once

#include "Colour.h"
#include "Random.h"
#include "Shape.h"

#include <cairo.h>

namespace glimmer::art {

// Reef life that grows on the rocks; each stands on `foot`.
void PaintSeaFan(cairo_t* cr, Random& random, Point foot, double height, Colour colour);
void PaintBranchCoral(cairo_t* cr, Random& random, Point foot, double height, Colour colour);
void PaintBrainCoral(cairo_t* cr, Random& random, Point foot, double width, double height, Colour colour);
void PaintTubeSponges(cairo_t* cr, Random& random, Point foot, double height, Colour colour);
void PaintAnemone(cairo_t* cr, Random& random, Point foot, double width, Colour tentacle, Colour tip);

}  // namespace glimmer::art
