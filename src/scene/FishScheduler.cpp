#include <array>
#include <limits>

#include "scene/School.h"

namespace glimmer {

namespace {

// In the first half minute the fish come in one by one, by seconds from the first frame.
struct StagedEntry {
    int fish;
    std::int32_t second;
};
constexpr std::array<StagedEntry, 8> kStagedEntries{{
    {2, 3},
    {8, 6},
    {3, 8},
    {4, 13},
    {9, 14},
    {5, 18},
    {6, 23},
    {7, 27},
}};

// A bottom fish's seconds since its last mode choice cycle 0..5.
constexpr std::int16_t kLargestModeTick = 5;
// A wait that can never be reached (0 or less) keeps counting up to here and then holds:
// the fish stays away instead of the count running over.
constexpr std::int16_t kLongestWait = std::numeric_limits<std::int16_t>::max();

}  // namespace

void School::CountSecond() {
    for (Fish& waiting : fish_) {
        FishState& fish = waiting.state;
        if (!fish.Waiting) continue;
        if (fish.WaitSeconds < kLongestWait) ++fish.WaitSeconds;
        if (fish.WaitSeconds == waiting.wait) {
            fish.Waiting = false;
            fish.WaitSeconds = 0;
            // A bottom fish that comes in starts crawling.
            fish.Resting = false;
        }
    }
    for (int k = 1; k <= kFishCount; ++k) {
        if (FishRowOf(k).gait != Gait::Crawls) continue;
        FishState& fish = At(k).state;
        if (++fish.ModeTicks > kLargestModeTick) fish.ModeTicks = 0;
    }
}

void School::LetInStaged(std::int32_t secondsRunning) {
    // A fish already let in by its wait simply swims on.
    for (const StagedEntry& entry : kStagedEntries)
        if (entry.second == secondsRunning) LetIn(entry.fish);
}

void School::LetIn(int fish) { At(fish).state.Waiting = false; }

}  // namespace glimmer
