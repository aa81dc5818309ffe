#pragma once

#include "World.h"

namespace glimmer::art {

// The sea floor behind every fish: sand, rocks with their corals, an amphora at the source of
// the bubbles and an anchor; beyond the stage more sand, rocks, corals and wreckage. The
// stage's picture is drawn at (0, kArtifactsTop), transparent above the reef.
constexpr Region kStageArtifactsRegion{0, kArtifactsTop, kStageWidth, kStageHeight - kArtifactsTop};
Surface PaintArtifacts(Region region, int deviceScale);

}  // namespace glimmer::art
