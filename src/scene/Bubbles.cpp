#include "scene/Bubbles.h"

#include "model/StageGeometry.h"

namespace glimmer {

namespace {

// How far each size rises per drawn frame, and how wide the source is that it starts again from.
struct Rising {
    int rise;
    double restartXRange;
};
constexpr std::array<Rising, 3> kRising{{{3, 16}, {3, 16}, {1, 11}}};  // by BubbleSize

// A bubble that has risen out of the top starts again at the source, and so does a column.
constexpr auto kRestartY = static_cast<std::int32_t>(kBubbleSourceY);
// Sideways wobble by roll 0..5: right, left, right, left, still, still; no drift on average.
constexpr std::array<int, 6> kWobble{1, -1, 1, -1, 0, 0};
// A column has risen out of sight once its top is this high: it is as tall as the screen.
constexpr std::int32_t kColumnGoneY = -kStageHeight;
constexpr int kColumnRise = 2;

}  // namespace

Bubbles::Bubbles(DrawingControl& drawing, RandomSource& random) : drawing_(drawing), random_(random) {}

void Bubbles::AddBubble(BubbleSize size, Sprite sprite) { sprites_[static_cast<std::size_t>(size)].push_back(sprite); }

void Bubbles::SetColumns(Sprite first, Sprite second) { columns_ = {first, second}; }

void Bubbles::Rise() {
    // A bubble is drawn where the last drawn frame left it, then moved.
    for (std::size_t size = 0; size < sprites_.size(); ++size) {
        const Rising& rising = kRising[size];
        for (const Sprite sprite : sprites_[size]) {
            drawing_.DrawSprite(sprite);
            const auto y = static_cast<std::int16_t>(drawing_.GetSpriteY(sprite));
            drawing_.MoveSpriteY(sprite, rising.rise);
            const auto roll = static_cast<std::size_t>(RandomInt(random_, static_cast<double>(kWobble.size()), 0));
            if (const int dx = kWobble[roll]; dx != 0) drawing_.MoveSpriteX(sprite, dx);
            if (y < 0) {
                drawing_.SetSpriteX(sprite, RandomInt(random_, rising.restartXRange, kBubbleSourceLeft));
                drawing_.SetSpriteY(sprite, kRestartY);
            }
        }
    }

    // The columns are moved first and drawn where they now stand.
    const auto firstY = static_cast<std::int16_t>(drawing_.GetSpriteY(columns_[0]));
    const auto secondY = static_cast<std::int16_t>(drawing_.GetSpriteY(columns_[1]));
    if (firstY <= kColumnGoneY) drawing_.SetSpriteY(columns_[0], kRestartY);
    if (secondY <= kColumnGoneY) drawing_.SetSpriteY(columns_[1], kRestartY);
    for (const Sprite column : columns_) drawing_.MoveSpriteY(column, kColumnRise);
    for (const Sprite column : columns_) drawing_.DrawSprite(column);
}

}  // namespace glimmer
