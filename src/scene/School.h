#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/FishTable.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "scene/BottomFishMotion.h"
#include "scene/DrawingControl.h"
#include "scene/Fish.h"
#include "scene/SceneSettings.h"
#include "scene/SwimmerMotion.h"

namespace glimmer {

// The nine fish of the fish table: the swimmers cross the screen, the bottom fish crawl on the
// sand, and a fish that has left waits off-screen until its wait is over or its staged second
// comes. Each fish is one sprite of the drawing control for the whole run.
class School {
public:
    School(DrawingControl& drawing, RandomSource& random, const Clock& clock);

    // --- Loading -----------------------------------------------------------------------------
    // Fish 1 is on screen from the start, the others come in one by one; each fish takes its
    // speed and wait from the settings, and its sprite starts off the edge it enters from.
    void Load(const SceneSettings& settings, const std::string& installFolder);
    // Pixels per drawn frame, and seconds off-screen before re-entering.
    void SetSpeed(int fish, std::int16_t speed);
    void SetWait(int fish, std::int16_t seconds);
    // Milliseconds between the fish's animation frames: faster fish beat their tails faster.
    std::int16_t FrameDelay(int fish) const;

    // --- One drawn frame ---------------------------------------------------------------------
    void Swim(int fish) { swimmers_.Swim(FishRowOf(fish), At(fish)); }
    void Crawl(int fish) { bottomFish_.Crawl(FishRowOf(fish), At(fish)); }

    // --- Bringing the fish in ----------------------------------------------------------------
    // Once a second: the waiting fish count their wait; the bottom fish count towards their next mode.
    void CountSecond();
    // The fish staged for this second of the run come in.
    void LetInStaged(std::int32_t secondsRunning);
    // The fish comes in on the next drawn frame; its wait count stays as it is.
    void LetIn(int fish);

    // --- Reading -----------------------------------------------------------------------------
    const FishState& State(int fish) const { return At(fish).state; }
    Sprite SpriteOf(int fish) const { return At(fish).sprite; }
    std::int16_t Speed(int fish) const { return At(fish).speed; }
    std::int16_t Wait(int fish) const { return At(fish).wait; }

private:
    Fish& At(int fish) { return fish_.at(static_cast<std::size_t>(fish - 1)); }
    const Fish& At(int fish) const { return fish_.at(static_cast<std::size_t>(fish - 1)); }

    DrawingControl& drawing_;
    SwimmerMotion swimmers_;
    BottomFishMotion bottomFish_;
    std::array<Fish, kFishCount> fish_{};
};

}  // namespace glimmer
