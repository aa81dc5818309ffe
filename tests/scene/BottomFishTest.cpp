/*
 * Checks the two fish that crawl along the sand, numbers 8 and 9: their six modes, when they
 * choose a new one, and how they leave and come back. OneBottomFish loads a scene, brings one fish
 * to a known mode and place, and each test then crawls it frame by frame and compares its state,
 * its position and what was drawn. Random choices come from a list the test fills, so that list
 * must be set just before the crawl meant to use it. Fish 8 crawls left and fish 9 right, so most
 * expectations are mirrored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using testing::SceneFixture;

// A loaded scene with bottom fish k crawling from (x, y) in the given mode: the fish waits
// three seconds, is let in, chooses the mode on its first crawl and is then put at (x, y).
struct OneBottomFish {
    OneBottomFish(int fish, std::int32_t x, std::int32_t y, std::int16_t mode)
        : k(fish), school(scene.LoadSetUp().Fish()), sprite(school.SpriteOf(fish)) {
        // The wait is made much longer than the three ticks that follow, so it is LetIn that
        // brings the fish in and not the end of its wait.
        school.SetWait(k, 100);
        for (int tick = 0; tick < 3; ++tick) school.CountSecond();
        school.LetIn(k);
        // Aims at the middle of the mode's sixth of the range 0 to 1: mode 6 gives 5.5 / 6, about
        // 0.917, and mode 1 gives about 0.083.
        scene.random.values = {(mode - 0.5) / 6};
        school.Crawl(k);
        scene.drawing.SetSpriteX(sprite, x);
        scene.drawing.SetSpriteY(sprite, y);
    }
    const FishState& State() const { return school.State(k); }
    std::int32_t X() const { return scene.drawing.SpriteAt(sprite).x; }
    std::int32_t Y() const { return scene.drawing.SpriteAt(sprite).y; }
    // Crawls one drawn frame and answers the height it was drawn at.
    long long Crawl() {
        scene.drawing.ClearCalls();
        school.Crawl(k);
        return scene.drawing.CallsOf("DrawSprite").at(0).numbers.at(1);
    }

    // Must stay declared before school and sprite, which the constructor takes from the loaded
    // scene in declaration order.
    SceneFixture scene;
    int k;
    School& school;
    Sprite sprite;
};

TEST(BottomFish, SinkingOnTheSandFishEightStaysAtItsFloorFishNineBobs) {
    struct Case {
        int fish;
        std::vector<long long> drawnYs;
    };
    // A frame is drawn before the fish moves, so the first height is the starting 465. Fish 8 then
    // sinks to 466 and stays, while fish 9 is lifted back to 465 each time it has reached 466.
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
        EXPECT_EQ(one.State().Mode, 6);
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
            // Y grows downwards, so a rise is subtracted: after three frames mode 3 is at 417 and
            // mode 6 at 423.
            EXPECT_EQ(one.Y(), 420 - c.risePerFrame);
            one.Crawl();
            one.Crawl();
            // A resting fish keeps the one step of its first frame: fish 8 stops at 399, whereas a
            // crawling one reaches 397.
            EXPECT_EQ(one.X(), 400 + crawl * (c.crawls ? 3 : 1));
            EXPECT_EQ(one.Y(), 420 - 3 * c.risePerFrame);
            EXPECT_EQ(one.State().Resting, !c.crawls);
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
    // The choice comes at exactly three ticks: with two it is too early, and with four the fish
    // keeps its mode and its tick count.
    const Case cases[] = {
        {8, 6, 3, 0.999999, 5},  // after sinking fish 8 draws from 1..5
        {9, 6, 3, 0.999999, 6},  // fish 9 may sink again
        {8, 1, 3, 0.999999, 6}, {9, 2, 3, 0.0, 1},
        {8, 6, 3, 0.0, 1},      {8, 2, 2, 0.999999, 2},  // not yet time: no choice, no random number drawn
        {9, 2, 4, 0.999999, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("fish " + std::to_string(c.fish) + " mode " + std::to_string(c.mode) + " ticks " +
                     std::to_string(c.modeTicks));
        OneBottomFish one(c.fish, 400, 440, c.mode);
        for (int tick = 0; tick < c.modeTicks; ++tick) one.school.CountSecond();
        // The constructor has already used up its own number, so this one is left for the choice
        // under test. If it is still in the list after the crawl, no choice was made.
        one.scene.random.values = {c.r};
        one.Crawl();
        EXPECT_EQ(one.State().Mode, c.nextMode);
        const bool chose = c.modeTicks == 3;
        EXPECT_EQ(one.State().ModeTicks, chose ? 0 : c.modeTicks);
        EXPECT_EQ(one.scene.random.values.empty(), chose);
    }
}

TEST(BottomFish, LeaveOncePastTheFarSideAndWaitNearTheSandBehindTheEntrySide) {
    struct Case {
        int fish;
        std::int32_t lastStayX;
        std::int32_t parkX;
    };
    // At lastStayX the fish is still in the scene; the next crawl takes it past the edge and parks
    // it on the opposite side. Fish 8 leaves on the left beyond -150 and waits at 805.
    const Case cases[] = {{8, -150, 805}, {9, 805, -150}};
    for (const Case& c : cases) {
        // The draw sets the height of the next entry: 0 gives 465, the lowest place, and a value
        // just below 1 gives 401, the highest.
        for (const auto& [r, entryY] : {std::pair{0.0, 465}, std::pair{0.999999, 401}}) {
            SCOPED_TRACE("fish " + std::to_string(c.fish) + " r " + std::to_string(r));
            const int crawl = c.fish == 8 ? -1 : 1;
            OneBottomFish one(c.fish, c.lastStayX - crawl, 450, 1);
            one.Crawl();
            ASSERT_EQ(one.X(), c.lastStayX);
            ASSERT_FALSE(one.State().Waiting);
            // Let in before its wait was over, it still counts the seconds it had waited.
            ASSERT_EQ(one.State().WaitSeconds, 3);

            one.scene.random.values = {r};
            one.Crawl();
            EXPECT_TRUE(one.State().Waiting);
            EXPECT_EQ(one.State().WaitSeconds, 0);
            EXPECT_EQ(one.X(), c.parkX);
            EXPECT_EQ(one.Y(), entryY);

            // A waiting fish must cost nothing: crawling it makes no drawing call at all.
            one.scene.drawing.ClearCalls();
            one.school.Crawl(c.fish);
            EXPECT_TRUE(one.scene.drawing.calls.empty());
        }
    }
}

}  // namespace
}  // namespace glimmer
