#pragma once

#include <cstdint>

namespace glimmer {

// The stage: every picture is placed in these logical pixels, whatever the screen's size.
constexpr std::int32_t kStageWidth = 800;
constexpr std::int32_t kStageHeight = 600;

// The largest top edge of a fish on the sand: the bottom fish never sink below it.
constexpr std::int32_t kSandLine = 465;

// Where the bubbles come from: a bubble that has risen out of the top starts again at this
// height, at an X from kBubbleSourceLeft on, and so do the columns.
constexpr std::int32_t kBubbleSourceY = 351;
constexpr std::int32_t kBubbleSourceLeft = 50;

// Just beyond the right edge: where the fish that come in from the right wait to enter.
constexpr std::int32_t kParkedRightX = 805;

}  // namespace glimmer
