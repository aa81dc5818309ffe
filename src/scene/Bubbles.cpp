#include "scene/Bubbles.h"

#include <cmath>
#include <string_view>

#include "model/AssetNames.h"
#include "model/StageGeometry.h"
#include "scene/StillPicture.h"

namespace glimmer {

namespace {

// Each size of bubble: how many there are and where they start, how far they rise per drawn
// frame, and how wide the source is that they start again from.
struct BubbleClass {
    std::string_view file;
    int count;
    double startXRange;  // a random X from the source's left on
    double spacing;      // bubble i starts at Y kColumnTop + i * spacing (halves go to the even neighbour)
    int rise;
    double restartXRange;
};
constexpr std::array<BubbleClass, 3> kClasses{{
    {kBubblePictures[0], 150, 11, 1.5, 3, 16},
    {kBubblePictures[1], 150, 16, 4, 3, 16},
    {kBubblePictures[2], 100, 11, 10, 1, 11},
}};  // by BubbleSize
constexpr int kColumnTop = 401;

// The two column pictures start one above the other up the left edge.
constexpr std::array<Position, 2> kColumnStarts{{{15, 400}, {15, 801}}};

// A bubble that has risen out of the top starts again at the source, and so does a column.
constexpr auto kRestartY = static_cast<std::int32_t>(kBubbleSourceY);
// Sideways wobble by roll 0..5: right, left, right, left, still, still; no drift on average.
constexpr std::array<int, 6> kWobble{1, -1, 1, -1, 0, 0};
// A column has risen out of sight once its top is this high: it is as tall as the screen.
constexpr std::int32_t kColumnGoneY = -kStageHeight;
constexpr int kColumnRise = 2;

}  // namespace

Bubbles::Bubbles(DrawingControl& drawing, RandomSource& random) : drawing_(drawing), random_(random) {}

void Bubbles::Load(const SceneSettings& settings, const std::string& installFolder) {
    on_ = settings.bubblesOn == 1;
    for (std::size_t size = 0; size < kClasses.size(); ++size) {
        const BubbleClass& bubbles = kClasses[size];
        for (int i = 1; i <= bubbles.count; ++i) {
            const Sprite sprite = LoadPicture(drawing_, installFolder, bubbles.file, KeyModeTransparent);
            const std::int32_t x = RandomInt(random_, bubbles.startXRange, kBubbleSourceLeft);
            const double y = std::nearbyint(kColumnTop + static_cast<double>(i) * bubbles.spacing);
            PlacePicture(drawing_, sprite, {x, static_cast<std::int32_t>(y)});
            sprites_[size].push_back(sprite);
        }
    }
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        columns_[k] = LoadPicture(drawing_, installFolder, kBubbleColumnPicture, KeyModeTransparent);
        PlacePicture(drawing_, columns_[k], kColumnStarts[k]);
    }
}

void Bubbles::Rise() {
    if (!on_) return;
    // A bubble is drawn where the last drawn frame left it, then moved.
    for (std::size_t size = 0; size < sprites_.size(); ++size) {
        const BubbleClass& bubbles = kClasses[size];
        for (const Sprite sprite : sprites_[size]) {
            drawing_.DrawSprite(sprite);
            const auto y = static_cast<std::int16_t>(drawing_.GetSpriteY(sprite));
            drawing_.MoveSpriteY(sprite, bubbles.rise);
            const auto roll = static_cast<std::size_t>(RandomInt(random_, static_cast<double>(kWobble.size()), 0));
            if (const int dx = kWobble[roll]; dx != 0) drawing_.MoveSpriteX(sprite, dx);
            if (y < 0) {
                drawing_.SetSpriteX(sprite, RandomInt(random_, bubbles.restartXRange, kBubbleSourceLeft));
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
