#include "scene/BottomFishMotion.h"

#include <array>

namespace glimmer {

namespace {

// What a bottom fish does in each Mode 1..6: whether it rests from the next drawn frame on,
// and how far it rises in this one (positive up).
struct Behaviour {
    bool resting;
    int rise;
};
constexpr std::array<Behaviour, 6> kBehaviours{{
    {false, 0},   // 1: crawls
    {true, 0},    // 2: rests
    {false, 1},   // 3: crawls and rises
    {true, 0},    // 4: rests
    {true, 0},    // 5: rests
    {false, -1},  // 6: crawls and sinks
}};
constexpr std::int16_t kSinkingMode = 6;

// The largest top edge a bottom fish keeps: it lies on the sand.
constexpr auto kLowestTop = static_cast<std::int32_t>(kBottomFishTop);
// A new mode is chosen once ModeTicks reaches this; the ticks cycle 0..kLargestModeTick.
constexpr std::int16_t kModeChoiceTick = 3;
constexpr std::int16_t kLargestModeTick = 5;

}  // namespace

BottomFishMotion::BottomFishMotion(DrawingControl& drawing, RandomSource& random)
    : drawing_(drawing), random_(random) {}

void BottomFishMotion::Crawl(const FishRow& row, Fish& crawler) const {
    FishState& fish = crawler.state;
    if (fish.Waiting) return;
    const Sprite sprite = crawler.sprite;
    const bool crawlsLeft = row.entersFrom == Side::Right;

    if (drawing_.FrameDue(sprite)) drawing_.NextFrame(sprite);
    drawing_.DrawSprite(sprite);
    if (!fish.Resting) drawing_.MoveSpriteX(sprite, crawlsLeft ? -1 : 1);

    // The floor test uses the height read before this frame's rise or sink.
    const auto y = static_cast<std::int16_t>(drawing_.GetSpriteY(sprite));
    const auto keepOnSand = [&] {
        if (y > kLowestTop) drawing_.SetSpriteY(sprite, kLowestTop);
    };
    const Behaviour& behaviour = kBehaviours.at(static_cast<std::size_t>(fish.Mode - 1));
    fish.Resting = behaviour.resting;
    if (row.sinking.heldOnSand) keepOnSand();
    if (behaviour.rise != 0) drawing_.MoveSpriteY(sprite, behaviour.rise);
    if (!row.sinking.heldOnSand) keepOnSand();

    if (fish.ModeTicks == kModeChoiceTick) {
        // A fish held on the sand never sinks twice running.
        const double choices = fish.Mode == kSinkingMode && row.sinking.heldOnSand ? kSinkingMode - 1 : kSinkingMode;
        fish.Mode = static_cast<std::int16_t>(RandomInt(random_, choices, 1));
        fish.ModeTicks = 0;
    }

    // A bottom fish has left once it is past the far side's waiting place, and waits at its own,
    // both as far beyond the view as they are beyond the stage.
    const std::int32_t across = drawing_.Margins().across;
    const std::int32_t parkedLeft = kBottomFishParkedLeftX - across, parkedRight = kParkedRightX + across;
    const auto x = static_cast<std::int16_t>(drawing_.GetSpriteX(sprite));
    const bool left = crawlsLeft ? x < parkedLeft : x > parkedRight;
    if (!left) return;
    drawing_.SetSpriteX(sprite, crawlsLeft ? parkedRight : parkedLeft);
    drawing_.SetSpriteY(sprite, RandomInt(random_, row.entryYRange, row.entryYTop));
    fish.WaitSeconds = 0;
    fish.Waiting = true;
}

void BottomFishMotion::CountSecond(FishState& fish) {
    if (++fish.ModeTicks > kLargestModeTick) fish.ModeTicks = 0;
}

}  // namespace glimmer
