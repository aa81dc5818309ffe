#pragma once

#include "Canvas.h"

namespace glimmer::art {

// Weed and leafy plants rising from the sand, in front of the fish that swim behind them.
// Drawn at (0, kPlantsTop); the water above the bubble source stays open.
Surface PaintPlants(int deviceScale);

}  // namespace glimmer::art
