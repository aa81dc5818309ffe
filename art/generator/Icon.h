#pragma once

#include "Canvas.h"
#include "FishKind.h"

namespace glimmer::art {

// The window icon: the fish in a rounded square of sunlit water, with a few bubbles.
constexpr int kIconSize = 128;
Surface PaintIcon(const FishKind& fish, int deviceScale);

}  // namespace glimmer::art
