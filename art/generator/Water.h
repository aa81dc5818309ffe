#pragma once

#include "Canvas.h"

namespace glimmer::art {

// The opaque background: deep water, lighter towards the surface, with soft rays of light and
// the blue shapes of a distant reef.
Surface PaintWater(int deviceScale);

}  // namespace glimmer::art
