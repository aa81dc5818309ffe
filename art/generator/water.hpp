#pragma once

#include "canvas.hpp"

namespace glimmer::art {

// The opaque background: deep water, lighter towards the surface, with soft rays of light and
// the blue shapes of a distant reef.
Surface paintWater();

}  // namespace glimmer::art
