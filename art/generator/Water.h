#pragma once

#include "World.h"

namespace glimmer::art {

// The opaque background: deep water, lighter towards the surface, with soft rays of light and
// the blue shapes of a distant reef. Above the stage the light of the surface fades into calm,
// darker water.
Surface PaintWater(Region region, int deviceScale);

}  // namespace glimmer::art
