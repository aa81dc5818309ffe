/*
 * Drives single fish through Swim and checks how they move, sink, animate, leave the view and
 * wait. A fish is let in, placed at a chosen X and Y through the drawing control, and then swum
 * frame by frame, while its position is read back from the sprite and its waiting state from the
 * School. The fixture's clock and random numbers are set by hand, which makes frame changes, entry
 * heights and reseeding predictable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using testing::SceneFixture;

// A loaded scene with one fish let loose at (x, y) with the given speed.
struct OneFish {
    // The position is set last, so it replaces the one the fish got from loading.
    OneFish(int fish, std::int32_t x, std::int32_t y, std::int16_t speed)
        : k(fish), school(scene.LoadSetUp().Fish()), sprite(school.SpriteOf(fish)) {
        school.SetSpeed(k, speed);
        school.LetIn(k);
        scene.drawing.SetSpriteX(sprite, x);
        scene.drawing.SetSpriteY(sprite, y);
    }
    std::int32_t X() const { return scene.drawing.SpriteAt(sprite).x; }
    std::int32_t Y() const { return scene.drawing.SpriteAt(sprite).y; }
    bool Waiting() const { return school.State(k).Waiting; }
    void Swim() { school.Swim(k); }

    // Members are initialised in the order of their declaration, so scene has to stay before
    // school and sprite, which are obtained from it.
    SceneFixture scene;
    int k;
    School& school;
    Sprite sprite;
};

TEST(SwimmingFish, SinkOnePixelEachTimeTheyHaveTravelledFartherThanTheirStep) {
    struct Case {
        int fish;
        std::int32_t startX;
        std::int16_t speed;
        std::vector<std::int32_t> sinkXs;  // X after each of the first two sinks; empty: swims level
    };
    // Fish 7 shows that the distance must be exceeded, not just reached. Its count starts at 800
    // and its step is 10: at 791 it has gone 9, at 789 it has gone 11 and sinks. Counting again
    // from 789, 779 is exactly 10 and does nothing, and 777 sinks it.
    const Case cases[] = {
        {1, -200, 1, {}},        {2, -200, 1, {}},
        {3, 805, 1, {797, 794}},  // its count starts at 800: -3 is the first step past -2
        {4, -200, 1, {26, 52}},   // no step until past X 25
        {5, -200, 1, {6, 12}},   {6, 805, 1, {}},
        {7, 805, 2, {789, 777}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("fish " + std::to_string(c.fish));
        OneFish one(c.fish, c.startX, 200, c.speed);
        std::vector<std::int32_t> sinkXs;
        std::int32_t y = one.Y();
        // Fish that swim level never reach two sinks; for them the loop ends when they leave the
        // view.
        while (sinkXs.size() < 2) {
            one.Swim();
            // This has to come before the Y check: a leaving fish gets a new entry height, which
            // would otherwise be taken for a sink.
            if (one.Waiting()) break;
            if (one.Y() != y) {
                EXPECT_EQ(one.Y(), y + 1);
                sinkXs.push_back(one.X());
                y = one.Y();
            }
        }
        EXPECT_EQ(sinkXs, c.sinkXs);
    }
}

TEST(SwimmingFish, FishSevenMovesOnEverySecondDrawnFrameOnly) {
    struct Case {
        int fish;
        std::vector<std::int32_t> xs;  // after drawn frames 1..4, speed 2 from X 805
    };
    // At the same speed fish 7 covers 4 pixels in four frames and fish 6 covers 8. Fish 7 rests on
    // the first frame and moves on the second.
    const Case cases[] = {
        {7, {805, 803, 803, 801}},
        {6, {803, 801, 799, 797}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("fish " + std::to_string(c.fish));
        OneFish one(c.fish, 805, 100, 2);
        std::vector<std::int32_t> xs;
        for (int frame = 0; frame < 4; ++frame) {
            one.Swim();
            xs.push_back(one.X());
        }
        EXPECT_EQ(xs, c.xs);
    }
}

TEST(SwimmingFish, LeaveOncePastTheFarEdgeAndWaitParkedBehindTheEntryEdge) {
    struct Case {
        int fish;
        std::int32_t lastStayX;  // reached with the move before the leaving one
        std::int32_t parkX;
        std::int16_t stepX;
        std::int16_t highest, lowest;  // EntryY for r = 0 and r just below 1
    };
    // The far edge itself still counts as inside. Fish 1 stays at 800 and leaves with the move to
    // 801; fish 3 stays at -200 and leaves with the move to -201.
    const Case cases[] = {
        {1, 800, -200, 0, 400, -19},   {2, 800, -200, 0, 490, -19}, {3, -200, 805, 800, 400, -19},
        {4, 800, -200, 0, 400, -19},   {5, 800, -200, 0, 400, -19}, {6, -200, 805, 800, 400, -19},
        {7, -200, 805, 800, 400, -19},
    };
    for (const Case& c : cases) {
        for (const double r : {0.0, 0.999999}) {
            SCOPED_TRACE("fish " + std::to_string(c.fish) + " r " + std::to_string(r));
            // A fish that parks left of the stage swims to the right, and the other way round.
            const int direction = c.parkX < 0 ? 1 : -1;
            SceneFixture scene;
            School& school = scene.LoadSetUp().Fish();
            // A fish let in by its staged second keeps the seconds it had waited (fish 1 is in from the start).
            school.SetWait(c.fish, 100);
            for (int tick = 0; tick < 7; ++tick) school.CountSecond();
            ASSERT_EQ(school.State(c.fish).WaitSeconds, c.fish == 1 ? 0 : 7);
            school.LetIn(c.fish);
            const Sprite sprite = school.SpriteOf(c.fish);
            scene.drawing.SetSpriteX(sprite, c.lastStayX - direction);
            scene.drawing.SetSpriteY(sprite, 300);
            const auto x = [&] { return scene.drawing.SpriteAt(sprite).x; };
            const auto swimAStroke = [&] {  // fish 7 moves on every second drawn frame only
                const std::int32_t before = x();
                // Leaving changes X too, so the loop also ends on that stroke. It must not be
                // called for a parked fish, whose X stays the same and would keep it running
                // forever.
                do school.Swim(c.fish);
                while (x() == before);
            };

            swimAStroke();
            ASSERT_EQ(x(), c.lastStayX);
            EXPECT_FALSE(school.State(c.fish).Waiting);

            // Set just before the leaving stroke, so that the entry height is what uses this
            // number. An r of 0 gives the largest Y and an r just below 1 gives -19.
            scene.random.values = {r};
            swimAStroke();
            const FishState& fish = school.State(c.fish);
            EXPECT_TRUE(fish.Waiting);
            EXPECT_EQ(fish.WaitSeconds, 0);
            // Leaving also resets the point from which the sinking distance is counted: 0 for fish
            // entering from the left, 800 for those from the right.
            EXPECT_EQ(fish.StepX, c.stepX);
            EXPECT_EQ(x(), c.parkX);
            EXPECT_EQ(scene.drawing.SpriteAt(sprite).y, r == 0.0 ? c.highest : c.lowest);

            // Parked: neither drawn nor moved until it is let in again.
            scene.drawing.ClearCalls();
            school.Swim(c.fish);
            EXPECT_TRUE(scene.drawing.calls.empty());
        }
    }
}

TEST(SwimmingFish, OnlyFishFourStartsANewRandomSequenceFromTheTimeOfDayWhenItLeaves) {
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE("fish " + std::to_string(k));
        const bool swimsRight = k == 1 || k == 2 || k == 4 || k == 5;
        // Both start positions are the last ones still inside, so the first move at speed 2 takes
        // the fish out.
        OneFish one(k, swimsRight ? 800 : -200, 300, 2);
        one.scene.clock.Advance(std::chrono::seconds(90));
        one.Swim();
        // Fish 7 needs this second frame to move at all. The others are parked by then, so it adds
        // no further reseed.
        one.Swim();
        ASSERT_TRUE(one.Waiting());
        // The fixture's clock starts at noon, so the seed is the seconds since midnight: 43200 +
        // 90 = 43290.
        EXPECT_EQ(one.scene.random.reseeds, k == 4 ? std::vector<double>{12 * 3600.0 + 90} : std::vector<double>{});
    }
}

TEST(SwimmingFish, AnimatesWhenTheFrameIsDueAndIsDrawnBeforeItMoves) {
    OneFish one(1, 100, 30, 2);
    one.Swim();
    EXPECT_EQ(one.scene.drawing.SpriteAt(one.sprite).frame, 1);  // its 50 ms have not passed
    one.scene.clock.Advance(std::chrono::milliseconds(50));
    one.scene.drawing.ClearCalls();
    one.Swim();
    EXPECT_EQ(one.scene.drawing.SpriteAt(one.sprite).frame, 2);
    const auto draws = one.scene.drawing.CallsOf("DrawSprite");
    ASSERT_EQ(draws.size(), 1u);
    // The numbers are X, Y and frame. The first Swim moved the fish from 100 to 102, and the
    // second draws it there, already with frame 2, before moving it on to 104.
    EXPECT_EQ(draws[0].numbers, (std::vector<long long>{102, 30, 2}));
    EXPECT_EQ(one.X(), 104);
}

}  // namespace
}  // namespace glimmer
