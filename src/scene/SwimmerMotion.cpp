#include "scene/SwimmerMotion.h"

namespace glimmer {

SwimmerMotion::SwimmerMotion(DrawingControl& drawing, RandomSource& random, const Clock& clock)
    : drawing_(drawing), random_(random), clock_(clock) {}

void SwimmerMotion::Swim(const FishRow& row, Fish& swimmer) const {
    FishState& fish = swimmer.state;
    if (fish.Waiting) return;
    const Sprite sprite = swimmer.sprite;
    const bool swimsRight = row.entersFrom == Side::Left;
    const int direction = swimsRight ? 1 : -1;

    if (drawing_.FrameDue(sprite)) drawing_.NextFrame(sprite);
    drawing_.DrawSprite(sprite);

    const int move = direction * swimmer.speed;
    if (row.gait != Gait::SwimsEverySecondFrame) {
        drawing_.MoveSpriteX(sprite, move);
    } else {
        if (fish.SkippedLastFrame) drawing_.MoveSpriteX(sprite, move);
        fish.SkippedLastFrame = !fish.SkippedLastFrame;
    }

    const auto x = static_cast<std::int16_t>(drawing_.GetSpriteX(sprite));
    // It sinks only over the stage, so that no fish sinks farther than the stage is wide.
    const bool overStage = x >= 0 && x < kStageWidth;
    if (const int step = row.sinking.step; step != 0 && overStage) {
        const auto travelled = static_cast<std::int16_t>(x - fish.StepX);
        if (direction * travelled > step) {
            fish.StepX = x;
            drawing_.MoveSpriteY(sprite, -1);
        }
    }

    // A swimmer has left once it is past the far edge of the view, on the right, or its waiting
    // place, on the left; it waits as far beyond the view as it would beyond the stage.
    const std::int32_t across = drawing_.Margins().across;
    const bool left = swimsRight ? x > kStageWidth + across : x < kSwimmerParkedLeftX - across;
    if (!left) return;

    drawing_.SetSpriteX(sprite, swimsRight ? kSwimmerParkedLeftX - across : kParkedRightX + across);
    if (row.reseedsOnLeaving) random_.Reseed(clock_.SecondsSinceMidnight());
    drawing_.SetSpriteY(sprite, RandomInt(random_, row.entryYRange, row.entryYTop));
    fish.WaitSeconds = 0;
    fish.Waiting = true;
    fish.StepX = swimsRight ? 0 : static_cast<std::int16_t>(kStageWidth);
}

}  // namespace glimmer
