#pragma once

#include "Canvas.h"

namespace glimmer::art {

// The sea floor behind every fish: sand, rocks with their corals, an amphora at the source of
// the bubbles and an anchor. Drawn at (0, kArtifactsTop), transparent above the reef.
Surface PaintArtifacts(int deviceScale);

}  // namespace glimmer::art
