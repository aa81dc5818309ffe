/*
 * Checks the rising bubbles: three sizes of single bubbles that wobble as they rise, and two tall
 * columns that only rise. Rise moves and draws everything once per frame, taking random numbers in
 * a fixed order: small bubbles first, then medium, then large. The tests place chosen sprites,
 * queue the numbers for them at the right point of that order, call Rise once and compare
 * positions and drawing calls. BubbleScene first puts every single bubble at Y 300, since a
 * restart would take an extra number and shift all later ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using testing::SceneFixture;

// A random number that rolls the given wobble 0..5.
double Roll(int roll) { return (roll + 0.5) / 6; }

struct BubbleScene {
    BubbleScene() : bubbles(scene.LoadSetUp().RisingBubbles()) {
        // Every bubble well inside the screen, so that none restarts unless a test says so.
        for (const BubbleSize size : {BubbleSize::Small, BubbleSize::Medium, BubbleSize::Large})
            for (Sprite sprite : bubbles.Sprites(size)) scene.drawing.SetSpriteY(sprite, 300);
    }
    std::pair<std::int32_t, std::int32_t> At(Sprite sprite) const {
        const auto& state = scene.drawing.SpriteAt(sprite);
        return {state.x, state.y};
    }

    // Must stay declared before bubbles, a reference into the form that this scene loads.
    SceneFixture scene;
    Bubbles& bubbles;
};

TEST(Bubbles, RiseWobbleAndRestartAtTheSourceOnlyOnceAboveTheTopEdge) {
    struct Case {
        const char* name;
        std::size_t rollsBefore;  // random numbers the earlier classes draw
        BubbleSize size;
        int rise;
        std::int32_t restartXHighest;
    };
    // One number is used for each bubble that does not restart, so 150 numbers are taken before
    // the medium bubbles and 300 before the large ones.
    const Case cases[] = {
        {"small", 0, BubbleSize::Small, 3, 65},
        {"medium", 150, BubbleSize::Medium, 3, 65},
        {"large", 300, BubbleSize::Large, 1, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BubbleScene one;
        const auto sprites = one.bubbles.Sprites(c.size);
        const Sprite atTop = sprites[0], aboveTop = sprites[1], below = sprites[2];
        one.scene.drawing.SetSpriteX(atTop, 55);
        one.scene.drawing.SetSpriteY(atTop, 0);
        one.scene.drawing.SetSpriteX(aboveTop, 55);
        one.scene.drawing.SetSpriteY(aboveTop, -1);
        one.scene.drawing.SetSpriteX(below, 55);
        one.scene.drawing.SetSpriteY(below, 100);
        auto& random = one.scene.random.values;
        // Fills the turns of the earlier sizes, so that the numbers added next reach the first
        // three bubbles of the size under test.
        random.assign(c.rollsBefore, Roll(4));
        // Each bubble draws its wobble, then its restart X only if it restarts.
        random.insert(random.end(), {Roll(0), Roll(1), 0.999999, Roll(3)});
        // Used once the list is empty: the remaining bubbles get a roll that moves them neither
        // left nor right.
        one.scene.random.fallback = Roll(5);

        one.scene.drawing.ClearCalls();
        one.bubbles.Rise();

        // Roll 0 moves the first bubble right, from 55 to 56. The second spends roll 1 and then
        // 0.999999, which gives the highest restart X. The third gets roll 3 and moves left to 54.
        EXPECT_EQ(one.At(atTop), std::pair(56, -c.rise));  // Y 0 is not above the top yet
        EXPECT_EQ(one.At(aboveTop), std::pair(c.restartXHighest, 351));
        EXPECT_EQ(one.At(below), std::pair(54, 100 - c.rise));
        // Drawn where the previous frame left it, before the restart.
        for (const auto& draw : one.scene.drawing.CallsOf("DrawSprite"))
            if (draw.sprite == aboveTop) {
                EXPECT_EQ(draw.numbers, (std::vector<long long>{55, -1, 1}));
            }
    }
}

TEST(Bubbles, WobbleRightLeftOrNotAtAllByTheirRoll) {
    BubbleScene one;
    const auto small = one.bubbles.Sprites(BubbleSize::Small);
    // Even rolls below 4 go right, odd ones go left, and 4 and 5 stay, so each outcome has a third
    // of the chances.
    const int expectedDx[] = {1, -1, 1, -1, 0, 0};
    std::vector<std::int32_t> xsBefore;
    for (int roll = 0; roll < 6; ++roll) {
        one.scene.random.values.push_back(Roll(roll));
        xsBefore.push_back(one.At(small[static_cast<std::size_t>(roll)]).first);
    }
    one.bubbles.Rise();
    for (int roll = 0; roll < 6; ++roll) {
        SCOPED_TRACE(roll);
        const Sprite sprite = small[static_cast<std::size_t>(roll)];
        EXPECT_EQ(one.At(sprite).first - xsBefore[static_cast<std::size_t>(roll)], expectedDx[roll]);
    }
}

TEST(Bubbles, AColumnRisesUntilItIsAScreenHeightAboveTheTopThenStartsAgain) {
    struct Case {
        std::int32_t y;
        long long drawnY;
    };
    // A column rises by 2 and is drawn after its move, unlike the single bubbles. At -599 it still
    // rises to -601; from -600 upwards it starts again and is drawn at 349.
    const Case cases[] = {{400, 398}, {-599, -601}, {-600, 349}, {-650, 349}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        BubbleScene one;
        const auto [firstColumn, secondColumn] = one.bubbles.Columns();
        for (Sprite column : {firstColumn, secondColumn}) one.scene.drawing.SetSpriteY(column, c.y);
        one.scene.drawing.ClearCalls();
        one.bubbles.Rise();
        const auto draws = one.scene.drawing.CallsOf("DrawSprite");
        ASSERT_GE(draws.size(), 2u);
        // The columns are drawn after all single bubbles, the first before the second, so they are
        // the last two calls.
        const auto& last = draws.back();
        const auto& beforeLast = draws[draws.size() - 2];
        EXPECT_EQ(beforeLast.sprite, firstColumn);
        EXPECT_EQ(last.sprite, secondColumn);
        EXPECT_EQ(beforeLast.numbers.at(1), c.drawnY);
        EXPECT_EQ(last.numbers.at(1), c.drawnY);
    }
}

}  // namespace
}  // namespace glimmer
