#pragma once

#include <cstdint>

namespace glimmer {

// Where the scene puts its pictures and what they leave room for, in logical pixels. The art
// generator draws the pictures to fit these, so both read them from here.
constexpr std::int32_t kStageWidth = 800;
constexpr std::int32_t kStageHeight = 600;
constexpr std::int32_t kArtifactsTop = 110;
constexpr std::int32_t kPlantsTop = 122;
constexpr double kSandLine = 468;       // where the sea floor meets the water, on average
constexpr double kBubbleSourceX = 58;   // the stream rises from here ...
constexpr double kBubbleSourceY = 351;  // ... and from this height upwards
constexpr double kBottomFishTop = 465;  // bottom fish rest with their top edge here

// A bubble that starts again at the source takes a random X from here on.
constexpr std::int32_t kBubbleSourceLeft = 50;
// Just beyond the edges: where the fish wait to enter. All that come in from the right wait at
// the same place; on the left a swimmer waits farther out than a bottom fish.
constexpr std::int32_t kParkedRightX = 805;
constexpr std::int32_t kSwimmerParkedLeftX = -200;
constexpr std::int32_t kBottomFishParkedLeftX = -150;

// The scenery beyond the stage, for screens of other shapes than 4:3: to either side as wide as
// a 32:9 screen needs, above and below as deep as a 9:16 one needs.
constexpr std::int32_t kWidestMargin = 667;
constexpr std::int32_t kDeepestMargin = 412;

}  // namespace glimmer
