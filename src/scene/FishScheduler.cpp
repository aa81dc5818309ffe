#include <array>
#include <limits>

#include "scene/Form1.h"

namespace glimmer {

namespace {

// In the first half minute the fish come in one by one, by seconds from the first frame.
struct StagedEntry {
    int fish;
    std::int32_t second;
};
constexpr std::array<StagedEntry, 8> kStagedEntries{{
    {2, 3}, {8, 6}, {3, 8}, {4, 13}, {9, 14}, {5, 18}, {6, 23}, {7, 27},
}};

// The mouse may end the scene once this many seconds have passed.
constexpr std::int32_t kMouseGraceSeconds = 4;
// SecondsRunning starts again from 0 well before it could overflow.
constexpr std::int32_t kLargestSecondsRunning = 2147400000;
// A bottom fish's seconds since its last mode choice cycle 0..5.
constexpr std::int16_t kLargestModeTick = 5;
// A wait that can never be reached (0 or less) keeps counting up to here and then holds:
// the fish stays away instead of the count running over.
constexpr std::int16_t kLongestWait = std::numeric_limits<std::int16_t>::max();
// Fish 8 and 9 crawl on the sand and keep a few more fields.
constexpr int kFirstBottomFish = 8;

}  // namespace

void Form1::TimerFish_Timer() {
    for (int k = 1; k <= kFishCount; ++k) {
        FishState& fish = SceneFish[static_cast<std::size_t>(k)];
        if (!fish.Waiting) continue;
        if (fish.WaitSeconds < kLongestWait) ++fish.WaitSeconds;
        if (fish.WaitSeconds == FishWait[static_cast<std::size_t>(k)]) {
            fish.Waiting = false;
            fish.WaitSeconds = 0;
            if (k >= kFirstBottomFish) BottomFish(k).Resting = false;
        }
    }
    for (int k = kFirstBottomFish; k <= kFishCount; ++k) {
        BottomFishState& bottom = BottomFish(k);
        if (++bottom.ModeTicks > kLargestModeTick) bottom.ModeTicks = 0;
    }
}

void Form1::TimerTotal_Timer() {
    ++SecondsRunning;
    // A fish already let in by its wait simply swims on.
    for (const StagedEntry& entry : kStagedEntries)
        if (entry.second == SecondsRunning) SceneFish[static_cast<std::size_t>(entry.fish)].Waiting = false;
    if (SecondsRunning > kLargestSecondsRunning) SecondsRunning = 0;
    if (SecondsRunning > kMouseGraceSeconds) exitRule_.ArmMouse();
}

}  // namespace glimmer
