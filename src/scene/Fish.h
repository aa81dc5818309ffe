#pragma once

#include <cstdint>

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

// One fish of the school: its round, its sprite for the whole run and its settings.
struct Fish {
    FishState state;
    Sprite sprite = 0;
    std::int16_t speed = 0;  // pixels a drawn frame
    std::int16_t wait = 0;   // seconds off-screen before re-entering
};

}  // namespace glimmer
