#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using testing::SceneFixture;

// A loaded scene with bottom fish k crawling from (x, y) in the given mode.
struct OneBottomFish {
    OneBottomFish(int fish, std::int32_t x, std::int32_t y, std::int16_t mode) : k(fish), form(scene.LoadSetUp()) {
        form.SceneFish[k].Waiting = false;
        form.SceneFish[k].Mode = mode;
        sprite = form.SceneFish[k].SpriteId;
        scene.drawing.SetSpriteX(sprite, x);
        scene.drawing.SetSpriteY(sprite, y);
    }
    std::int32_t X() const { return scene.drawing.SpriteAt(sprite).x; }
    std::int32_t Y() const { return scene.drawing.SpriteAt(sprite).y; }
    // Crawls one drawn frame and answers the height it was drawn at.
    long long Crawl() {
        scene.drawing.ClearCalls();
        form.CrawlBottomFish(k);
        return scene.drawing.CallsOf("DrawSprite").at(0).numbers.at(1);
    }

    SceneFixture scene;
    int k;
    Form1& form;
    Sprite sprite = 0;
};

TEST(BottomFish, SinkingOnTheSandFishEightStaysAtItsFloorFishNineBobs) {
    struct Case {
        int fish;
        std::vector<long long> drawnYs;
    };
    const Case cases[] = {
        {8, {465, 466, 466, 466, 466}},
        {9, {465, 466, 465, 466, 465}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("fish " + std::to_string(c.fish));
        OneBottomFish one(c.fish, 400, 465, 6);
        std::vector<long long> drawn;
        for (std::size_t frame = 0; frame < c.drawnYs.size(); ++frame) drawn.push_back(one.Crawl());
        EXPECT_EQ(drawn, c.drawnYs);
        EXPECT_EQ(one.form.SceneFish[c.fish].Mode, 6);
    }
}

TEST(BottomFish, EachModeCrawlsOrRestsFromTheNextFrameAndRisesOrSinks) {
    struct Case {
        std::int16_t mode;
        bool crawls;
        int risePerFrame;
    };
    const Case cases[] = {
        {1, true, 0}, {2, false, 0}, {3, true, 1}, {4, false, 0}, {5, false, 0}, {6, true, -1},
    };
    for (const int fish : {8, 9}) {
        const int crawl = fish == 8 ? -1 : 1;
        for (const Case& c : cases) {
            SCOPED_TRACE("fish " + std::to_string(fish) + " mode " + std::to_string(c.mode));
            OneBottomFish one(fish, 400, 420, c.mode);
            // The mode takes hold after the first frame, which still crawls.
            one.Crawl();
            EXPECT_EQ(one.X(), 400 + crawl);
            EXPECT_EQ(one.Y(), 420 - c.risePerFrame);
            one.Crawl();
            one.Crawl();
            EXPECT_EQ(one.X(), 400 + crawl * (c.crawls ? 3 : 1));
            EXPECT_EQ(one.Y(), 420 - 3 * c.risePerFrame);
            EXPECT_EQ(one.form.BottomFish(fish).Resting, !c.crawls);
        }
    }
}

TEST(BottomFish, ChooseANewModeAtTheThirdTickAndFishEightNeverSinksTwiceRunning) {
    struct Case {
        int fish;
        std::int16_t mode;
        std::int16_t modeTicks;
        double r;
        std::int16_t nextMode;
    };
    const Case cases[] = {
        {8, 6, 3, 0.999999, 5},  // after sinking fish 8 draws from 1..5
        {9, 6, 3, 0.999999, 6},  // fish 9 may sink again
        {8, 1, 3, 0.999999, 6},
        {9, 2, 3, 0.0, 1},
        {8, 6, 3, 0.0, 1},
        {8, 2, 2, 0.999999, 2},  // not yet time: no choice, no random number drawn
        {9, 2, 4, 0.999999, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("fish " + std::to_string(c.fish) + " mode " + std::to_string(c.mode) + " ticks " +
                     std::to_string(c.modeTicks));
        OneBottomFish one(c.fish, 400, 440, c.mode);
        one.form.BottomFish(c.fish).ModeTicks = c.modeTicks;
        one.scene.random.values = {c.r};
        one.Crawl();
        EXPECT_EQ(one.form.SceneFish[c.fish].Mode, c.nextMode);
        const bool chose = c.modeTicks == 3;
        EXPECT_EQ(one.form.BottomFish(c.fish).ModeTicks, chose ? 0 : c.modeTicks);
        EXPECT_EQ(one.scene.random.values.empty(), chose);
    }
}

TEST(BottomFish, LeaveOncePastTheFarSideAndWaitNearTheSandBehindTheEntrySide) {
    struct Case {
        int fish;
        std::int32_t lastStayX;
        std::int32_t parkX;
    };
    const Case cases[] = {{8, -150, 805}, {9, 805, -150}};
    for (const Case& c : cases) {
        for (const auto& [r, entryY] : {std::pair{0.0, 465}, std::pair{0.999999, 401}}) {
            SCOPED_TRACE("fish " + std::to_string(c.fish) + " r " + std::to_string(r));
            const int crawl = c.fish == 8 ? -1 : 1;
            OneBottomFish one(c.fish, c.lastStayX - crawl, 450, 1);
            one.Crawl();
            ASSERT_EQ(one.X(), c.lastStayX);
            ASSERT_FALSE(one.form.SceneFish[c.fish].Waiting);

            one.form.SceneFish[c.fish].WaitSeconds = 9;
            one.scene.random.values = {r};
            one.Crawl();
            const FishState& fish = one.form.SceneFish[c.fish];
            EXPECT_TRUE(fish.Waiting);
            EXPECT_EQ(fish.WaitSeconds, 0);
            EXPECT_EQ(fish.EntryY, entryY);
            EXPECT_EQ(one.X(), c.parkX);
            EXPECT_EQ(one.Y(), entryY);

            one.scene.drawing.ClearCalls();
            one.form.CrawlBottomFish(c.fish);
            EXPECT_TRUE(one.scene.drawing.calls.empty());
        }
    }
}

}  // namespace
}  // namespace glimmer
