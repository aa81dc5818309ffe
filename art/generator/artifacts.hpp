#pragma once

#include "canvas.hpp"

namespace art {

// The sea floor behind every fish: sand, rocks with their corals, an amphora at the source of
// the bubbles and an anchor. Drawn at (0, artifactsTop), transparent above the reef.
Surface paintArtifacts();

}  // namespace art
