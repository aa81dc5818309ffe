#include "scene/SwimmerMotion.h"

namespace glimmer {

namespace {

// The far edges: a swimmer has left once it is past the one it swims towards, the right edge
// or its waiting place on the left.
constexpr std::int32_t kRightExit = kStageWidth;
constexpr std::int32_t kLeftExit = kSwimmerParkedLeftX;

}  // namespace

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

    if (const int step = row.sinking.step; step != 0) {
        const auto travelled = static_cast<std::int16_t>(drawing_.GetSpriteX(sprite) - fish.StepX);
        if (direction * travelled > step) {
            fish.StepX = static_cast<std::int16_t>(drawing_.GetSpriteX(sprite));
            drawing_.MoveSpriteY(sprite, -1);
        }
    }

    const auto x = static_cast<std::int16_t>(drawing_.GetSpriteX(sprite));
    const bool left = swimsRight ? x > kRightExit : x < kLeftExit;
    if (!left) return;

    drawing_.SetSpriteX(sprite, swimsRight ? kSwimmerParkedLeftX : kParkedRightX);
    if (row.reseedsOnLeaving) random_.Reseed(clock_.SecondsSinceMidnight());
    drawing_.SetSpriteY(sprite, RandomInt(random_, row.entryYRange, row.entryYTop));
    fish.WaitSeconds = 0;
    fish.Waiting = true;
    fish.StepX = swimsRight ? 0 : static_cast<std::int16_t>(kStageWidth);
}

}  // namespace glimmer
