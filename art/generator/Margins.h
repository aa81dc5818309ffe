#pragma once

#include "Canvas.h"

namespace glimmer::art {

// The scenery beyond the stage, continuing the stage's own pictures without a seam.
Surface PaintLeftMargin(int deviceScale);
Surface PaintRightMargin(int deviceScale);
Surface PaintLeftMarginPlants(int deviceScale);
Surface PaintRightMarginPlants(int deviceScale);
Surface PaintTopMargin(int deviceScale);
Surface PaintBottomMargin(int deviceScale);

}  // namespace glimmer::art
