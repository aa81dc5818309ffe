#pragma once

namespace art {

// Where the scene puts its pictures and what they must leave room for, in screen pixels.
constexpr int screenWidth = 800;
constexpr int screenHeight = 600;
constexpr int artifactsTop = 110;
constexpr int plantsTop = 122;
constexpr double sandLine = 468;        // where the sea floor meets the water, on average
constexpr double bubbleSourceX = 58;    // the stream rises from here ...
constexpr double bubbleSourceY = 351;   // ... and from this height upwards
constexpr double bottomFishTop = 465;   // bottom fish rest with their top edge here

}  // namespace art
