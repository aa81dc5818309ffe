#include "scene/School.h"

namespace glimmer {

School::School(DrawingControl& drawing, RandomSource& random, const Clock& clock)
    : drawing_(drawing), random_(random), clock_(clock) {}

void School::Start() {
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

void School::SetSprite(int fish, Sprite sprite) { At(fish).sprite = sprite; }

}  // namespace glimmer
