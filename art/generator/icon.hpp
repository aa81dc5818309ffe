#pragma once

#include "canvas.hpp"
#include "fish_kind.hpp"

namespace glimmer::art {

// The window icon: the fish in a rounded square of sunlit water, with a few bubbles.
constexpr int iconSize = 128;
Surface paintIcon(const FishKind& fish);

}  // namespace glimmer::art
