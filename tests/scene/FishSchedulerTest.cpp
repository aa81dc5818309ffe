#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "scene/RunningSeconds.h"
#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using std::chrono::seconds;
using testing::SceneFixture;

// Runs a first-run scene second by second and notes when each fish is first let in.
std::map<int, int> FirstEntrySeconds(SceneFixture& scene, int runSeconds) {
    scene.drawing.recording = false;
    std::map<int, int> entered;
    for (int second = 1; second <= runSeconds; ++second) {
        scene.RunFor(seconds(1));
        for (int k = 2; k <= 9; ++k)
            if (!scene.form->Fish().State(k).Waiting) entered.try_emplace(k, second);
    }
    return entered;
}

// Fish 8 is let in, chooses to rest at its third tick, rests, then is put past the left edge
// and leaves: it waits resting, its wait count starting from 0.
void SendFishEightAwayResting(SceneFixture& scene) {
    School& school = scene.form->Fish();
    school.LetIn(8);
    for (int tick = 0; tick < 3; ++tick) school.CountSecond();
    scene.random.values = {1.5 / 6};  // mode 2: rests
    school.Crawl(8);
    school.Crawl(8);
    scene.drawing.SetSpriteX(school.SpriteOf(8), -151);
    school.Crawl(8);
}

TEST(FishScheduler, LetsTheFishInOneByOneCountingFromTheFirstFrame) {
    SceneFixture scene;
    scene.Load();
    EXPECT_EQ(FirstEntrySeconds(scene, 30),
              (std::map<int, int>{{2, 3}, {8, 6}, {3, 8}, {4, 13}, {9, 14}, {5, 18}, {6, 23}, {7, 27}}));
    EXPECT_TRUE(scene.form->Exit().MouseArmed());
}

TEST(FishScheduler, AWaitShorterThanTheStagedSecondLetsTheFishInFirst) {
    SceneFixture scene;
    Form1& form = scene.Load();
    form.Fish().SetWait(7, 25);
    EXPECT_EQ(FirstEntrySeconds(scene, 30).at(7), 25);
    // Its staged second at 27 found it swimming and changed nothing.
    EXPECT_FALSE(form.Fish().State(7).Waiting);
    EXPECT_EQ(form.Fish().State(7).WaitSeconds, 0);
}

TEST(FishScheduler, AWaitingFishComesBackAfterExactlyItsWaitOrNeverWhenItsWaitCannotBeReached) {
    struct Case {
        std::int16_t wait;
        int ticks;
        bool waiting;
        std::int16_t waitSeconds;
    };
    const Case cases[] = {
        {3, 2, true, 2},
        {3, 3, false, 0},
        {32767, 32767, false, 0},
        // A wait of 0 or less is never reached: the count holds at its limit and never runs over.
        {0, 70000, true, 32767},
        {-5, 70000, true, 32767},
    };
    for (const int k : {3, 8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("fish " + std::to_string(k) + " wait " + std::to_string(c.wait) + " ticks " +
                         std::to_string(c.ticks));
            SceneFixture scene;
            scene.WriteSetting("Settings", "SetReg", "2");
            School& school = scene.Load().Fish();
            if (k == 8) {
                SendFishEightAwayResting(scene);
                ASSERT_TRUE(school.State(8).Resting);
            }
            school.SetWait(k, c.wait);
            for (int tick = 0; tick < c.ticks; ++tick) school.CountSecond();
            EXPECT_EQ(school.State(k).Waiting, c.waiting);
            EXPECT_EQ(school.State(k).WaitSeconds, c.waitSeconds);
            // A bottom fish that is let in starts crawling.
            if (k == 8) {
                EXPECT_EQ(school.State(8).Resting, c.waiting);
            }
        }
    }
}

TEST(FishScheduler, BottomFishModeTicksCycleEvenWhileTheyWait) {
    SceneFixture scene;
    scene.WriteSetting("Settings", "SetReg", "2");
    School& school = scene.Load().Fish();
    // Fish 8 chooses its mode at the third tick and crawls out of sight: its count starts again
    // from 0 while fish 9's stands at 3.
    school.LetIn(8);
    for (int tick = 0; tick < 3; ++tick) school.CountSecond();
    scene.drawing.SetSpriteX(school.SpriteOf(8), -150);
    school.Crawl(8);
    school.SetWait(8, 30);
    ASSERT_EQ(school.State(8).ModeTicks, 0);
    ASSERT_EQ(school.State(9).ModeTicks, 3);
    std::vector<int> fish8, fish9;
    for (int tick = 0; tick < 7; ++tick) {
        school.CountSecond();
        fish8.push_back(school.State(8).ModeTicks);
        fish9.push_back(school.State(9).ModeTicks);
    }
    EXPECT_TRUE(school.State(8).Waiting);
    EXPECT_EQ(fish8, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    EXPECT_EQ(fish9, (std::vector<int>{4, 5, 0, 1, 2, 3, 4}));
}

TEST(FishScheduler, TheRunningSecondsArmTheMouseAfterFourAndStartAgainBeforeTheyOverflow) {
    SceneFixture scene;
    scene.WriteSetting("Settings", "SetReg", "2");
    Form1& form = scene.Load();
    std::vector<bool> armed;
    for (int tick = 0; tick < 6; ++tick) {
        form.CountRunningSecond();
        armed.push_back(form.Exit().MouseArmed());
    }
    EXPECT_EQ(armed, (std::vector<bool>{false, false, false, false, true, true}));

    RunningSeconds seconds(2147399999);
    seconds.Count();
    EXPECT_EQ(seconds.Seconds(), 2147400000);
    seconds.Count();
    EXPECT_EQ(seconds.Seconds(), 0);
}

TEST(FishScheduler, AStagedEntryLeavesTheWaitCountAlone) {
    SceneFixture scene;
    scene.WriteSetting("Settings", "SetReg", "2");
    Form1& form = scene.Load();
    form.Fish().SetWait(2, 100);
    form.Fish().CountSecond();
    form.Fish().CountSecond();
    for (int tick = 0; tick < 3; ++tick) form.CountRunningSecond();
    EXPECT_FALSE(form.Fish().State(2).Waiting);
    EXPECT_EQ(form.Fish().State(2).WaitSeconds, 2);
}

}  // namespace
}  // namespace glimmer
