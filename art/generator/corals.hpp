#pragma once

#include "colour.hpp"
#include "random.hpp"
#include "shape.hpp"

#include <cairo.h>

namespace glimmer::art {

// Reef life that grows on the rocks; each stands on `foot`.
void paintSeaFan(cairo_t* cr, Random& random, Point foot, double height, Colour colour);
void paintBranchCoral(cairo_t* cr, Random& random, Point foot, double height, Colour colour);
void paintBrainCoral(cairo_t* cr, Random& random, Point foot, double width, double height, Colour colour);
void paintTubeSponges(cairo_t* cr, Random& random, Point foot, double height, Colour colour);
void paintAnemone(cairo_t* cr, Random& random, Point foot, double width, Colour tentacle, Colour tip);

}  // namespace glimmer::art
