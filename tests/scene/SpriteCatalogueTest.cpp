/*
 * Checks which picture frames a scene loads, in what order, and where its sprites stand once
 * loading is done. Each test builds a SceneFixture, puts any settings or random numbers it needs
 * into it and then calls Load, so these inputs have to be in place before that call. The fixture's
 * drawing control records calls and sprite states, and the tests read both back. For the loading
 * order, LoadedFrames turns the recorded calls into a list that must equal the one
 * ExpectedCatalogue builds without asking the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using testing::RecordingDrawingControl;
using testing::SceneFixture;

// File names are appended to this directly, so the trailing slash has to stay.
constexpr const char* kFolder = "/opt/glimmerdeep/";

struct LoadedFrame {
    std::string file;
    long long frame;
    long long keyMode;
    // Member-wise equality lets EXPECT_EQ compare whole vectors, so a wrong file, frame number,
    // key mode or position in the list fails the test.
    bool operator==(const LoadedFrame&) const = default;
};

// Keeps the order in which the calls were recorded. The at() calls throw if a load was recorded
// with fewer than two numbers, instead of reading past the end.
std::vector<LoadedFrame> LoadedFrames(const RecordingDrawingControl& drawing) {
    std::vector<LoadedFrame> frames;
    for (const auto& call : drawing.CallsOf("LoadSpriteFrame"))
        frames.push_back({call.text, call.numbers.at(0), call.numbers.at(1)});
    return frames;
}

// The catalogue in loading order, written out as a reader of the picture list would.
std::vector<LoadedFrame> ExpectedCatalogue(bool monitorNotice, bool tuneNotice) {
    std::vector<LoadedFrame> frames;
    // A picture with a single frame is loaded as frame 1; the fish below number theirs 1 to 18.
    const auto picture = [&](const std::string& file, int keyMode) { frames.push_back({kFolder + file, 1, keyMode}); };
    picture("Calendar.bmp", -1);
    picture("water.bmp", -2);
    picture("plants.bmp", -1);
    picture("artifacts.bmp", -1);
    for (int i = 0; i < 150; ++i) picture("b2x2.bmp", -1);
    for (int i = 0; i < 150; ++i) picture("b4x4.bmp", -1);
    for (int i = 0; i < 100; ++i) picture("b6x6.bmp", -1);
    picture("BB1.bmp", -1);
    picture("BB1.bmp", -1);
    // Ten files make 18 frames by running forwards and then back without repeating either end:
    // frame 10 shows file 10, frame 11 file 9 and frame 18 file 2. Frame 1 follows with file 1, so
    // the loop closes smoothly.
    const int fileOfFrame[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    // The prefixes stand in the order of fish 1 to 9, and one fish's 18 frames are complete before
    // the next begins. Frame 12 of the first fish is therefore 1Angel8.bmp.
    for (const char* prefix :
         {"1Angel", "1ClownFish", "2butterfly", "1MyFish", "2MyFish", "3MyFish", "4MyFish", "Fisheat", "2Fisheat"})
        for (int frame = 1; frame <= 18; ++frame)
            frames.push_back(
                {kFolder + std::string(prefix) + std::to_string(fileOfFrame[frame - 1]) + ".bmp", frame, -1});
    if (monitorNotice) picture("monitor.bmp", -2);
    if (tuneNotice) picture("TuneMsg.bmp", -2);
    return frames;
}

TEST(SpriteCatalogue, LoadsEveryPictureInOrderAndTheNoticesOnlyWhileTheyAreDue) {
    struct Case {
        const char* name;
        const char* runMon;  // nullptr: not stored
        const char* tuneSS;
        bool monitorDue;
        bool tuneDue;
        std::size_t expectedCount;
    };
    // The counts add up from 4 scenery pictures, 150 + 150 + 100 bubbles, 2 loads of BB1.bmp and 9
    // x 18 = 162 fish frames, which makes 568. Each notice still due adds one. They are written as
    // numbers so that a mistake shared by both lists would still show.
    const Case cases[] = {
        {"both notices shown", "True", "True", false, false, 568},
        {"first run", "0", "0", true, true, 570},
        {"only the first notice still due", "True", "0", false, true, 569},
        {"only the second notice still due", "False", "-1", true, false, 569},
        {"flags missing count as not shown", nullptr, nullptr, true, true, 570},
        {"unreadable flags count as not shown", "maybe", "", true, true, 570},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps stored flags and recorded calls from leaking into the
        // next one.
        SceneFixture scene;
        scene.WriteSetting("Settings", "SetReg", "2");
        if (c.runMon) scene.WriteSetting("Artifact", "RunMon", c.runMon);
        if (c.tuneSS) scene.WriteSetting("Artifact", "TuneSS", c.tuneSS);
        const Form1& form = scene.Load();

        const std::vector<LoadedFrame> loaded = LoadedFrames(scene.drawing);
        EXPECT_EQ(loaded.size(), c.expectedCount);
        EXPECT_EQ(loaded, ExpectedCatalogue(c.monitorDue, c.tuneDue));
        // The settings hold "seen" while the cases hold "due", hence the negation.
        EXPECT_EQ(form.Settings().monitorNoticeSeen, !c.monitorDue);
        EXPECT_EQ(form.Settings().tuneNoticeSeen, !c.tuneDue);
        // PictureSprite is expected to give 0 for a picture that was not loaded.
        EXPECT_EQ(scene.PictureSprite("monitor.bmp") != 0, c.monitorDue);
        EXPECT_EQ(scene.PictureSprite("TuneMsg.bmp") != 0, c.tuneDue);
    }
}

TEST(SpriteCatalogue, TheCalendarIsPlacedByItsCornerAndLeftAloneForAnyOtherSetting) {
    struct Case {
        const char* corner;
        bool placed;
        std::int32_t x, y;
    };
    // Corners 0 to 3 run top left, bottom left, top right, bottom right. Values outside that range
    // must leave the sprite at its initial 0, 0.
    const Case cases[] = {
        {"0", true, 5, 5},     {"1", true, 5, 510}, {"2", true, 730, 5},
        {"3", true, 730, 510}, {"7", false, 0, 0},  {"-1", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        SceneFixture scene;
        scene.WriteSetting("Settings", "SetReg", "2");
        scene.WriteSetting("Settings", "CalPos", c.corner);
        scene.Load();
        const Sprite calendarSprite = scene.PictureSprite("Calendar.bmp");
        const auto& calendar = scene.drawing.SpriteAt(calendarSprite);
        EXPECT_EQ(calendar.x, c.x);
        EXPECT_EQ(calendar.y, c.y);
        // The coordinates alone can't tell an untouched sprite from one explicitly set to 0, 0, so
        // the recorded calls are searched for a position being set.
        bool positioned = false;
        for (const auto& call : scene.drawing.calls)
            positioned |=
                call.sprite == calendarSprite && (call.operation == "SetSpriteX" || call.operation == "SetSpriteY");
        EXPECT_EQ(positioned, c.placed);
    }
}

TEST(SpriteCatalogue, PicturesAndFishStartWhereTheSceneExpectsThem) {
    SceneFixture scene;
    const Form1& form = scene.Load();
    const auto at = [&](Sprite sprite) {
        const auto& state = scene.drawing.SpriteAt(sprite);
        return std::pair{state.x, state.y};
    };
    EXPECT_EQ(at(scene.PictureSprite("water.bmp")), std::pair(0, 0));
    EXPECT_EQ(at(scene.PictureSprite("plants.bmp")), std::pair(0, 122));
    EXPECT_EQ(at(scene.PictureSprite("artifacts.bmp")), std::pair(0, 110));
    EXPECT_EQ(at(form.RisingBubbles().Columns()[0]), std::pair(15, 400));
    EXPECT_EQ(at(form.RisingBubbles().Columns()[1]), std::pair(15, 801));
    // Both columns share X 15, so this makes sure that they are two sprites and not one that was
    // moved.
    EXPECT_NE(form.RisingBubbles().Columns()[0], form.RisingBubbles().Columns()[1]);
    EXPECT_EQ(at(scene.PictureSprite("monitor.bmp")), std::pair(150, 70));
    EXPECT_EQ(at(scene.PictureSprite("TuneMsg.bmp")), std::pair(150, 70));

    struct FishStart {
        std::int32_t x, y;
        int delay;  // from the first-run speeds 2, 1, 1, 1, 1, 1, 2, 1, 2
    };
    // Fish k is entry k - 1. Speed 2 goes with a delay of 40 and speed 1 with 50, so fish 1, 7 and
    // 9 have the shorter one.
    const FishStart fish[] = {{-151, 30, 40}, {-151, 430, 50}, {805, 80, 50},  {-150, 300, 50}, {-150, 50, 50},
                              {805, 380, 50}, {805, 15, 40},   {805, 465, 50}, {-150, 460, 40}};
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("fish " + std::to_string(k));
        const auto& sprite = scene.drawing.SpriteAt(form.Fish().SpriteOf(k));
        EXPECT_EQ(sprite.x, fish[k - 1].x);
        EXPECT_EQ(sprite.y, fish[k - 1].y);
        EXPECT_EQ(sprite.delay, fish[k - 1].delay);
        EXPECT_EQ(sprite.frame, 1);
        EXPECT_EQ(sprite.frameFiles.size(), 18u);
    }
    const auto& fisheat = scene.drawing.SpriteAt(form.Fish().SpriteOf(8));
    // frameFiles counts from 0, so index 10 is frame 11, the first one on the way back.
    EXPECT_EQ(fisheat.frameFiles[10], "/opt/glimmerdeep/Fisheat9.bmp");
    EXPECT_EQ(fisheat.frameFiles[17], "/opt/glimmerdeep/Fisheat2.bmp");
}

TEST(SpriteCatalogue, BubblesStartAsAColumnAboveTheSourceAtRandomX) {
    SceneFixture scene;
    // Small bubbles 1 and 2 draw the ends of their range, then medium bubble 1 the top of its.
    scene.random.values = {0.0, 0.999999};
    // Each bubble takes one number for its X, small ones first, then medium, then large. The 2 +
    // 148 values serve the small bubbles and the next 1 + 149 the medium ones, which leaves the
    // last 0.999999 for large bubble 1. A change in loading order or in the number of draws shifts
    // all that follow.
    scene.random.values.insert(scene.random.values.end(), 148, 0.5);
    scene.random.values.push_back(0.999999);
    scene.random.values.insert(scene.random.values.end(), 149, 0.5);
    scene.random.values.push_back(0.999999);
    const Form1& form = scene.Load();
    const auto at = [&](Sprite sprite) {
        const auto& state = scene.drawing.SpriteAt(sprite);
        return std::pair{state.x, state.y};
    };

    const auto small = form.RisingBubbles().Sprites(BubbleSize::Small);
    const auto medium = form.RisingBubbles().Sprites(BubbleSize::Medium);
    const auto large = form.RisingBubbles().Sprites(BubbleSize::Large);
    // The sizes are asserted first because the checks below index up to the last bubble.
    ASSERT_EQ(small.size(), 150u);
    ASSERT_EQ(medium.size(), 150u);
    ASSERT_EQ(large.size(), 100u);
    // For bubble n the expected Y is 401 plus n times 1.5 for small, 4 for medium and 10 for
    // large, with halves rounded to even. Small bubble 1 gives 402.5 and so 402, small bubble 150
    // gives 626, and large bubble 100 gives 1401.
    EXPECT_EQ(at(small[0]), std::pair(50, 402));
    EXPECT_EQ(at(small[1]), std::pair(60, 404));
    EXPECT_EQ(at(small[2]), std::pair(55, 406));  // 405.5 goes to the even neighbour
    EXPECT_EQ(at(small[149]), std::pair(55, 626));
    EXPECT_EQ(at(medium[0]), std::pair(65, 405));
    EXPECT_EQ(at(medium[149]), std::pair(58, 1001));
    EXPECT_EQ(at(large[0]), std::pair(60, 411));
    EXPECT_EQ(at(large[99]), std::pair(55, 1401));
}

}  // namespace
}  // namespace glimmer
