#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using testing::SceneFixture;

// A random number that rolls the given wobble 0..5.
double Roll(int roll) { return (roll + 0.5) / 6; }

struct BubbleScene {
    BubbleScene() : form(scene.LoadSetUp()) {
        // Every bubble well inside the screen, so that none restarts unless a test says so.
        for (Sprite sprite : AllBubbles()) scene.drawing.SetSpriteY(sprite, 300);
    }
    std::vector<Sprite> AllBubbles() const {
        std::vector<Sprite> all(form.SmallBubbles.begin() + 1, form.SmallBubbles.end());
        all.insert(all.end(), form.MediumBubbles.begin() + 1, form.MediumBubbles.end());
        all.insert(all.end(), form.LargeBubbles.begin() + 1, form.LargeBubbles.end());
        return all;
    }
    std::pair<std::int32_t, std::int32_t> At(Sprite sprite) const {
        const auto& state = scene.drawing.SpriteAt(sprite);
        return {state.x, state.y};
    }

    SceneFixture scene;
    Form1& form;
};

TEST(Bubbles, RiseWobbleAndRestartAtTheSourceOnlyOnceAboveTheTopEdge) {
    struct Case {
        const char* name;
        std::size_t rollsBefore;  // random numbers the earlier classes draw
        std::span<const Sprite> (*sprites)(const Form1&);
        int rise;
        std::int32_t restartXHighest;
    };
    const Case cases[] = {
        {"small", 0, [](const Form1& f) { return std::span<const Sprite>(f.SmallBubbles).subspan(1); }, 3, 65},
        {"medium", 150, [](const Form1& f) { return std::span<const Sprite>(f.MediumBubbles).subspan(1); }, 3, 65},
        {"large", 300, [](const Form1& f) { return std::span<const Sprite>(f.LargeBubbles).subspan(1); }, 1, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BubbleScene bubbles;
        const auto sprites = c.sprites(bubbles.form);
        const Sprite atTop = sprites[0], aboveTop = sprites[1], below = sprites[2];
        bubbles.scene.drawing.SetSpriteX(atTop, 55);
        bubbles.scene.drawing.SetSpriteY(atTop, 0);
        bubbles.scene.drawing.SetSpriteX(aboveTop, 55);
        bubbles.scene.drawing.SetSpriteY(aboveTop, -1);
        bubbles.scene.drawing.SetSpriteX(below, 55);
        bubbles.scene.drawing.SetSpriteY(below, 100);
        auto& random = bubbles.scene.random.values;
        random.assign(c.rollsBefore, Roll(4));
        // Each bubble draws its wobble, then its restart X only if it restarts.
        random.insert(random.end(), {Roll(0), Roll(1), 0.999999, Roll(3)});
        bubbles.scene.random.fallback = Roll(5);

        bubbles.scene.drawing.ClearCalls();
        bubbles.form.RiseBubbles();

        EXPECT_EQ(bubbles.At(atTop), std::pair(56, -c.rise));  // Y 0 is not above the top yet
        EXPECT_EQ(bubbles.At(aboveTop), std::pair(c.restartXHighest, 351));
        EXPECT_EQ(bubbles.At(below), std::pair(54, 100 - c.rise));
        // Drawn where the previous frame left it, before the restart.
        for (const auto& draw : bubbles.scene.drawing.CallsOf("DrawSprite"))
            if (draw.sprite == aboveTop) {
                EXPECT_EQ(draw.numbers, (std::vector<long long>{55, -1, 1}));
            }
    }
}

TEST(Bubbles, WobbleRightLeftOrNotAtAllByTheirRoll) {
    BubbleScene bubbles;
    const int expectedDx[] = {1, -1, 1, -1, 0, 0};
    std::vector<std::int32_t> xsBefore;
    for (int roll = 0; roll < 6; ++roll) {
        bubbles.scene.random.values.push_back(Roll(roll));
        xsBefore.push_back(bubbles.At(bubbles.form.SmallBubbles[static_cast<std::size_t>(roll + 1)]).first);
    }
    bubbles.form.RiseBubbles();
    for (int roll = 0; roll < 6; ++roll) {
        SCOPED_TRACE(roll);
        const Sprite sprite = bubbles.form.SmallBubbles[static_cast<std::size_t>(roll + 1)];
        EXPECT_EQ(bubbles.At(sprite).first - xsBefore[static_cast<std::size_t>(roll)], expectedDx[roll]);
    }
}

TEST(Bubbles, AColumnRisesUntilItIsAScreenHeightAboveTheTopThenStartsAgain) {
    struct Case {
        std::int32_t y;
        long long drawnY;
    };
    const Case cases[] = {{400, 398}, {-599, -601}, {-600, 349}, {-650, 349}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        BubbleScene bubbles;
        Form1& form = bubbles.form;
        for (Sprite column : {form.BubbleColumn1, form.BubbleColumn2}) bubbles.scene.drawing.SetSpriteY(column, c.y);
        bubbles.scene.drawing.ClearCalls();
        form.RiseBubbles();
        const auto draws = bubbles.scene.drawing.CallsOf("DrawSprite");
        ASSERT_GE(draws.size(), 2u);
        const auto& last = draws.back();
        const auto& beforeLast = draws[draws.size() - 2];
        EXPECT_EQ(beforeLast.sprite, form.BubbleColumn1);
        EXPECT_EQ(last.sprite, form.BubbleColumn2);
        EXPECT_EQ(beforeLast.numbers.at(1), c.drawnY);
        EXPECT_EQ(last.numbers.at(1), c.drawnY);
        EXPECT_EQ(form.BubbleColumnY1, c.y);
        EXPECT_EQ(form.BubbleColumnY2, c.y);
    }
}

}  // namespace
}  // namespace glimmer
