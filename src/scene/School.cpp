#include "scene/School.h"

#include <array>
#include <limits>

namespace glimmer {

namespace {

// Each fish is one sprite of 18 frames from ten files: frames 1..10 are files 1..10 and
// frames 11..18 files 9 down to 2, so that looping through the frames swings the tail
// forward and back.
constexpr int kFishFrames = 18;
constexpr int FishFileOfFrame(int frame) {
    return frame <= kFishPictureFrames ? frame : 2 * kFishPictureFrames - frame;
}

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

// A wait that can never be reached (0 or less) keeps counting up to here and then holds:
// the fish stays away instead of the count running over.
constexpr std::int16_t kLongestWait = std::numeric_limits<std::int16_t>::max();

}  // namespace

School::School(DrawingControl& drawing, RandomSource& random, const Clock& clock)
    : drawing_(drawing), swimmers_(drawing, random, clock), bottomFish_(drawing, random) {}

void School::Load(const SceneSettings& settings, const std::string& installFolder) {
    for (int k = 1; k <= kFishCount; ++k) {
        const FishRow& row = FishRowOf(k);
        FishState& fish = At(k).state;
        fish.Waiting = k != 1;
        fish.WaitSeconds = 0;
        // The sinking count starts at the edge the fish enters from.
        fish.StepX = row.entersFrom == Side::Right ? kStageWidth : 0;
        if (row.gait == Gait::Crawls) {
            fish.Mode = 1;
            fish.ModeTicks = 0;
        }
        SetSpeed(k, settings.fishSpeed[k]);
        SetWait(k, settings.fishWait[k]);
    }

    for (int k = 1; k <= kFishCount; ++k) {
        const FishRow& row = FishRowOf(k);
        const Sprite sprite = drawing_.CreateSprite();
        At(k).sprite = sprite;
        for (int frame = 1; frame <= kFishFrames; ++frame)
            drawing_.LoadSpriteFrame(sprite, frame,
                                     installFolder + FishPictureFile(row.picturePrefix, FishFileOfFrame(frame)),
                                     KeyModeTransparent);
        drawing_.SetSpriteFrame(sprite, 1);
        drawing_.SetFrameDelay(sprite, FrameDelay(k));
        // Off the edge of the view it enters from, as far as off the stage's.
        const std::int32_t across = drawing_.Margins().across;
        drawing_.SetSpriteX(sprite, row.entersFrom == Side::Left ? row.startX - across : row.startX + across);
        drawing_.SetSpriteY(sprite, row.startY);
    }
}

void School::SetSpeed(int fish, std::int16_t speed) { At(fish).speed = speed; }

void School::SetWait(int fish, std::int16_t seconds) { At(fish).wait = seconds; }

std::int16_t School::FrameDelay(int fish) const {
    switch (Speed(fish)) {
        case 2: return 40;
        case 3: return 30;
        case 4: return 20;
        default: return 50;
    }
}

void School::CountSecond() {
    for (int k = 1; k <= kFishCount; ++k) {
        FishState& fish = At(k).state;
        if (fish.Waiting) {
            if (fish.WaitSeconds < kLongestWait) ++fish.WaitSeconds;
            if (fish.WaitSeconds == Wait(k)) {
                fish.Waiting = false;
                fish.WaitSeconds = 0;
                // A bottom fish that comes in starts crawling.
                fish.Resting = false;
            }
        }
        if (FishRowOf(k).gait == Gait::Crawls) BottomFishMotion::CountSecond(fish);
    }
}

void School::LetInStaged(std::int32_t secondsRunning) {
    // A fish already let in by its wait simply swims on.
    for (const StagedEntry& entry : kStagedEntries)
        if (entry.second == secondsRunning) LetIn(entry.fish);
}

void School::LetIn(int fish) { At(fish).state.Waiting = false; }

}  // namespace glimmer
