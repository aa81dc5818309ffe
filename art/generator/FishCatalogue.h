#pragma once

#include "FishKind.h"

#include <vector>

namespace glimmer::art {

// The nine kinds of the scene, in the order of their numbers 1..9.
std::vector<FishKind> FishKinds();

}  // namespace glimmer::art
