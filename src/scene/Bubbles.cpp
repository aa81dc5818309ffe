#include <array>
#include <span>

#include "scene/Form1.h"

namespace glimmer {

namespace {

// Sideways wobble by roll 0..5: right, left, right, left, still, still; no drift on average.
constexpr std::array<int, 6> kWobble{1, -1, 1, -1, 0, 0};
// Where a bubble that has risen out of the top starts again, and where the columns restart.
constexpr std::int32_t kSourceY = 351;
constexpr double kSourceLeft = 50;
// A column has risen out of sight once its top is this high: it is as tall as the screen.
constexpr std::int32_t kColumnGoneY = -600;
constexpr int kColumnRise = 2;

}  // namespace

void Form1::RiseBubbles() {
    DrawingControl& drawing = services_.drawing;
    RandomSource& random = services_.random;

    // Each class keeps its working values in fields of its own.
    struct BubbleClass {
        std::span<const Sprite> sprites;
        int rise;
        double restartXRange;
        std::int16_t& y;
        std::int16_t& roll;
        std::int16_t& x;
    };
    const std::array<BubbleClass, 3> classes{{
        {std::span(SmallBubbles).subspan(1), 3, 16, SmallBubbleY, SmallBubbleRoll, SmallBubbleX},
        {std::span(MediumBubbles).subspan(1), 3, 16, MediumBubbleY, MediumBubbleRoll, MediumBubbleX},
        {std::span(LargeBubbles).subspan(1), 1, 11, LargeBubbleY, LargeBubbleRoll, LargeBubbleX},
    }};

    // A bubble is drawn where the last drawn frame left it, then moved.
    for (const BubbleClass& bubbles : classes) {
        for (const Sprite sprite : bubbles.sprites) {
            drawing.DrawSprite(sprite);
            bubbles.y = static_cast<std::int16_t>(drawing.GetSpriteY(sprite));
            drawing.MoveSpriteY(sprite, bubbles.rise);
            bubbles.roll = static_cast<std::int16_t>(RandomInt(random, static_cast<double>(kWobble.size()), 0));
            if (const int dx = kWobble[static_cast<std::size_t>(bubbles.roll)]; dx != 0) drawing.MoveSpriteX(sprite, dx);
            if (bubbles.y < 0) {
                bubbles.x = static_cast<std::int16_t>(RandomInt(random, bubbles.restartXRange, kSourceLeft));
                drawing.SetSpriteX(sprite, bubbles.x);
                drawing.SetSpriteY(sprite, kSourceY);
            }
        }
    }

    // The columns are moved first and drawn where they now stand.
    BubbleColumnY1 = static_cast<std::int16_t>(drawing.GetSpriteY(BubbleColumn1));
    BubbleColumnY2 = static_cast<std::int16_t>(drawing.GetSpriteY(BubbleColumn2));
    if (BubbleColumnY1 <= kColumnGoneY) drawing.SetSpriteY(BubbleColumn1, kSourceY);
    if (BubbleColumnY2 <= kColumnGoneY) drawing.SetSpriteY(BubbleColumn2, kSourceY);
    drawing.MoveSpriteY(BubbleColumn1, kColumnRise);
    drawing.MoveSpriteY(BubbleColumn2, kColumnRise);
    drawing.DrawSprite(BubbleColumn1);
    drawing.DrawSprite(BubbleColumn2);
}

}  // namespace glimmer
