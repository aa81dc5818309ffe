#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/AssetNames.h"
#include "model/StageGeometry.h"

namespace glimmer {

constexpr int kFishCount = 9;

// The edge a fish comes in from; it leaves by the other one.
enum class Side { Left, Right };

enum class Gait {
    Swims,                  // crosses the screen, moving on every drawn frame
    SwimsEverySecondFrame,  // crosses the screen, moving on every second drawn frame only
    Crawls,                 // along the sand, in moves chosen at random (a bottom fish)
};

// How a fish sinks. A swimmer sinks a pixel each time it has travelled farther than `step`
// (0: it swims level). A bottom fish sinks in its sinking mode: `heldOnSand`, it is put back
// on the sand before it sinks and never sinks twice running; otherwise it bobs between the
// sand and a pixel below it and may sink again.
struct Sinking {
    int step = 0;
    bool heldOnSand = false;
};

// One fish of the scene.
struct FishRow {
    std::string_view picturePrefix;  // its frames are the files <prefix>1.bmp .. <prefix>10.bmp
    std::int32_t startX;             // off the edge it enters from
    std::int32_t startY;
    Side entersFrom;
    Gait gait;
    Sinking sinking;
    double entryYRange;  // after leaving it re-enters at the height Int(r x entryYRange + entryYTop)
    double entryYTop;
    bool reseedsOnLeaving;  // starts a new random sequence from the time of day when it leaves
};

// Fish 1..9, in the order of their numbers.
constexpr std::array<FishRow, kFishCount> kFishTable{{
    {kFishPicturePrefixes[0], -151, 30, Side::Left, Gait::Swims, {}, -419, 400, false},
    // The clownfish is free to re-enter lower down.
    {kFishPicturePrefixes[1], -151, 430, Side::Left, Gait::Swims, {}, -509, 490, false},
    {kFishPicturePrefixes[2], kParkedRightX, 80, Side::Right, Gait::Swims, {.step = 2}, -419, 400, false},
    {kFishPicturePrefixes[3], -150, 300, Side::Left, Gait::Swims, {.step = 25}, -419, 400, true},
    {kFishPicturePrefixes[4], -150, 50, Side::Left, Gait::Swims, {.step = 5}, -419, 400, false},
    {kFishPicturePrefixes[5], kParkedRightX, 380, Side::Right, Gait::Swims, {}, -419, 400, false},
    {kFishPicturePrefixes[6],
     kParkedRightX,
     15,
     Side::Right,
     Gait::SwimsEverySecondFrame,
     {.step = 10},
     -419,
     400,
     false},
    // The bottom fish re-enter on or just above the sand.
    {kFishPicturePrefixes[7],
     kParkedRightX,
     465,
     Side::Right,
     Gait::Crawls,
     {.heldOnSand = true},
     -64,
     kBottomFishTop,
     false},
    {kFishPicturePrefixes[8], -150, 460, Side::Left, Gait::Crawls, {.heldOnSand = false}, -64, kBottomFishTop, false},
}};

constexpr const FishRow& FishRowOf(int fish) { return kFishTable.at(static_cast<std::size_t>(fish - 1)); }

}  // namespace glimmer
