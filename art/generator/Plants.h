#pragma once

#include "World.h"

namespace glimmer::art {

// Weed and leafy plants rising from the sand, in front of the fish that swim behind them.
// The stage's picture is drawn at (0, kPlantsTop); the water above the bubble source stays open.
// Beyond the stage, more plants stand along the sand.
constexpr Region kStagePlantsRegion{0, kPlantsTop, kStageWidth, kStageHeight - kPlantsTop};
Surface PaintPlants(Region region, int deviceScale);

}  // namespace glimmer::art
