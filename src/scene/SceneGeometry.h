#pragma once

#include <cstdint>

namespace glimmer {

// Where the scene puts its pictures and what they leave room for, in logical pixels.
constexpr std::int32_t kStageWidth = 800;
constexpr std::int32_t kStageHeight = 600;
constexpr double kBubbleSourceY = 351;  // the bubbles rise from this height upwards
constexpr double kBottomFishTop = 465;  // bottom fish rest with their top edge here

// A bubble that starts again at the source takes a random X from here on.
constexpr std::int32_t kBubbleSourceLeft = 50;
// Just beyond the right edge: where the fish that come in from the right wait to enter.
constexpr std::int32_t kParkedRightX = 805;

}  // namespace glimmer
