#pragma once

#include <array>
#include <cstdint>

#include "model/FishTable.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "scene/DrawingControl.h"

namespace glimmer {

// Where one fish is in its round, as it stands between two drawn frames.
struct FishState {
    bool Waiting = false;           // off-screen, not drawn, waiting to re-enter
    std::int16_t WaitSeconds = 0;   // seconds waited so far
    std::int16_t StepX = 0;         // swimmers: X at which the fish last sank a step
    bool SkippedLastFrame = false;  // slow swimmers: stood still on the last drawn frame
    std::int16_t Mode = 0;          // bottom fish: behaviour 1..6
    std::int16_t ModeTicks = 0;     // bottom fish: seconds since Mode was last chosen, 0..5
    bool Resting = false;           // bottom fish: not moving sideways
};

// The nine fish of the fish table: the swimmers cross the screen, the bottom fish crawl on the
// sand, and a fish that has left waits off-screen until its wait is over or its staged second
// comes. Each fish is one sprite of the drawing control for the whole run.
class School {
public:
    School(DrawingControl& drawing, RandomSource& random, const Clock& clock);

    // --- Loading (School.cpp) ----------------------------------------------------------------
    // Fish 1 is on screen from the start; the others come in one by one.
    void Start();
    // From the settings: pixels per drawn frame, and seconds off-screen before re-entering.
    void SetSpeed(int fish, std::int16_t speed);
    void SetWait(int fish, std::int16_t seconds);
    // Milliseconds between the fish's animation frames: faster fish beat their tails faster.
    std::int16_t FrameDelay(int fish) const;
    void SetSprite(int fish, Sprite sprite);

    // --- One drawn frame ---------------------------------------------------------------------
    void Swim(int fish);   // a swimmer (SwimmingFish.cpp)
    void Crawl(int fish);  // a bottom fish (BottomFish.cpp)

    // --- Bringing the fish in (FishScheduler.cpp) ----------------------------------------------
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
    struct Fish {
        FishState state;
        Sprite sprite = 0;
        std::int16_t speed = 0;
        std::int16_t wait = 0;
    };
    Fish& At(int fish) { return fish_.at(static_cast<std::size_t>(fish - 1)); }
    const Fish& At(int fish) const { return fish_.at(static_cast<std::size_t>(fish - 1)); }

    DrawingControl& drawing_;
    RandomSource& random_;
    const Clock& clock_;
    std::array<Fish, kFishCount> fish_{};
};

}  // namespace glimmer
