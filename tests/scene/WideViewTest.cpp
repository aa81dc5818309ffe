// Screens of other shapes than 4:3 show the world beside the stage: the fish start, wait and
// leave beyond the view, sink only over the stage, the calendar keeps to the screen's corners,
// and the scenery beside the stage is loaded only as far as it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using testing::SceneFixture;

// The margins of the screens' shapes (rounded up as the drawing control reports them).
constexpr ViewMargins k4to3{0, 0};
constexpr ViewMargins k16to9{134, 0};        // 1920 x 1080
constexpr ViewMargins k21to9{312, 0};        // 2560 x 1080
constexpr ViewMargins kBeyond32to9{667, 0};  // the scenery's widest
constexpr ViewMargins k9to16{0, 412};        // 1080 x 1920

std::string Shape(ViewMargins margins) {
    return std::to_string(margins.across) + " across, " + std::to_string(margins.down) + " down";
}

TEST(WideView, EveryFishStartsWaitsAndLeavesAsFarBeyondTheViewAsBeyondTheStage) {
    struct Case {
        ViewMargins margins;
        int fish;
        std::int32_t startX;     // after loading
        std::int32_t lastStayX;  // reached with the move before the leaving one
        std::int32_t parkX;      // where it waits to come in again
    };
    const Case cases[] = {
        // Each shape: a swimmer entering from the left, one from the right, then the bottom fish
        // entering from the right and from the left.
        {k4to3, 1, -151, 800, -200},         {k4to3, 3, 805, -200, 805},           //
        {k4to3, 8, 805, -150, 805},          {k4to3, 9, -150, 805, -150},          //
        {k16to9, 1, -285, 934, -334},        {k16to9, 3, 939, -334, 939},          //
        {k16to9, 8, 939, -284, 939},         {k16to9, 9, -284, 939, -284},         //
        {k21to9, 4, -462, 1112, -512},       {k21to9, 6, 1117, -512, 1117},        //
        {k21to9, 8, 1117, -462, 1117},       {k21to9, 9, -462, 1117, -462},        //
        {kBeyond32to9, 2, -818, 1467, -867}, {kBeyond32to9, 7, 1472, -867, 1472},  //
        {kBeyond32to9, 8, 1472, -817, 1472}, {kBeyond32to9, 9, -817, 1472, -817},  //
        {k9to16, 5, -150, 800, -200},        {k9to16, 6, 805, -200, 805},          //
        {k9to16, 8, 805, -150, 805},         {k9to16, 9, -150, 805, -150},         //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Shape(c.margins) + ", fish " + std::to_string(c.fish));
        SceneFixture scene;
        scene.drawing.margins = c.margins;
        School& school = scene.LoadSetUp().Fish();
        const Sprite sprite = school.SpriteOf(c.fish);
        const auto x = [&] { return scene.drawing.SpriteAt(sprite).x; };
        EXPECT_EQ(x(), c.startX);

        const bool crawls = c.fish >= 8;
        const auto move = [&] {  // fish 7 moves on every second drawn frame only
            const std::int32_t before = x();
            do crawls ? school.Crawl(c.fish) : school.Swim(c.fish);
            while (x() == before);
        };
        school.SetSpeed(c.fish, 1);
        school.LetIn(c.fish);
        const int direction = c.parkX < 0 ? 1 : -1;
        scene.drawing.SetSpriteX(sprite, c.lastStayX - direction);
        move();
        ASSERT_EQ(x(), c.lastStayX);
        EXPECT_FALSE(school.State(c.fish).Waiting);
        move();
        EXPECT_TRUE(school.State(c.fish).Waiting);
        EXPECT_EQ(x(), c.parkX);
    }
}

// The scene takes the margins of screens that came or changed their size for the next entry.
TEST(WideView, AFishLeavingAfterTheScreensChangedWaitsBeyondTheNewView) {
    SceneFixture scene;
    School& school = scene.LoadSetUp().Fish();
    const Sprite sprite = school.SpriteOf(1);
    school.SetSpeed(1, 1);
    scene.drawing.margins = k21to9;
    scene.drawing.SetSpriteX(sprite, 850);
    school.Swim(1);
    EXPECT_FALSE(school.State(1).Waiting);
    scene.drawing.SetSpriteX(sprite, 1112);
    school.Swim(1);
    EXPECT_TRUE(school.State(1).Waiting);
    EXPECT_EQ(scene.drawing.SpriteAt(sprite).x, -512);
}

TEST(WideView, SinkingFishSinkOnlyOverTheStage) {
    for (const int fish : {3, 4, 5, 7}) {
        SCOPED_TRACE("fish " + std::to_string(fish));
        SceneFixture scene;
        scene.drawing.margins = k21to9;
        School& school = scene.LoadSetUp().Fish();
        const Sprite sprite = school.SpriteOf(fish);
        school.SetSpeed(fish, 1);
        school.LetIn(fish);
        std::vector<std::int32_t> sinkXs;
        std::int32_t y = scene.drawing.SpriteAt(sprite).y;
        // From where it waits across the whole view until it has left.
        while (!school.State(fish).Waiting) {
            school.Swim(fish);
            const auto& state = scene.drawing.SpriteAt(sprite);
            if (state.y != y && !school.State(fish).Waiting) sinkXs.push_back(state.x);
            y = state.y;
        }
        ASSERT_FALSE(sinkXs.empty());
        EXPECT_TRUE(std::ranges::all_of(sinkXs, [](std::int32_t x) { return x >= 0 && x < 800; }));
    }
}

TEST(WideView, TheCalendarSitsInTheViewsCornersAsFarInAsInTheStages) {
    struct Case {
        ViewMargins margins;
        std::int16_t corner;
        Position picture, day;
    };
    const Case cases[] = {
        {k16to9, 0, {-129, 5}, {-120, 36}},    {k16to9, 1, {-129, 510}, {-120, 540}}, {k16to9, 2, {864, 5}, {874, 36}},
        {k16to9, 3, {864, 510}, {874, 540}},   {k9to16, 0, {5, -407}, {14, -376}},    {k9to16, 1, {5, 922}, {14, 952}},
        {k9to16, 2, {730, -407}, {740, -376}}, {k9to16, 3, {730, 922}, {740, 952}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Shape(c.margins) + ", corner " + std::to_string(c.corner));
        SceneFixture scene;
        scene.drawing.margins = c.margins;
        Calendar calendar;
        SceneSettings settings;
        settings.calendarOn = 1;
        settings.calendarCorner = c.corner;
        calendar.Load(settings, scene.drawing, std::string(SceneFixture::kInstallFolder));
        calendar.Draw(scene.drawing, scene.clock);
        const auto& picture = scene.drawing.SpriteAt(scene.PictureSprite("Calendar.bmp"));
        EXPECT_EQ(picture.x, c.picture.x);
        EXPECT_EQ(picture.y, c.picture.y);
        const auto day = scene.drawing.CallsOf("DrawText").at(0).numbers;
        EXPECT_EQ(day.at(0), c.day.x);
        EXPECT_EQ(day.at(1), c.day.y);
    }
}

// A picture of the margins as a frame draws it: its file, the part of it loaded (x, y, width,
// height) and its place.
struct MarginDraw {
    std::string file;
    std::vector<long long> part;
    std::int32_t x, y;
    bool operator==(const MarginDraw&) const = default;
};

// The margins' pictures drawn by the last frame event right after the picture `layer`.
std::vector<MarginDraw> MarginsDrawnAfter(const SceneFixture& scene, std::string_view layer) {
    const auto draws = scene.drawing.CallsOf("DrawSprite");
    const Sprite layerSprite = scene.PictureSprite(layer);
    auto draw = std::ranges::find_if(draws, [&](const auto& d) { return d.sprite == layerSprite; });
    std::vector<MarginDraw> found;
    for (++draw; draw < draws.end(); ++draw) {
        const auto& sprite = scene.drawing.SpriteAt(draw->sprite);
        const std::string file = sprite.frameFiles.front().substr(SceneFixture::kInstallFolder.size());
        if (!file.starts_with("Margin")) break;
        std::vector<long long> part;
        for (const auto& load : scene.drawing.CallsOf("LoadSpriteFramePart"))
            if (load.sprite == draw->sprite) part.assign(load.numbers.begin() + 2, load.numbers.end());
        found.push_back({file, part, sprite.x, sprite.y});
    }
    return found;
}

TEST(WideView, OnlyTheStripsOfScenerySeenBesideTheStageAreLoadedAndDrawnInTheirLayers) {
    struct Case {
        ViewMargins margins;
        std::vector<MarginDraw> behind, plants;  // in the water's layer, in the plants' layer
    };
    const Case cases[] = {
        {k4to3, {}, {}},
        {k16to9,
         {{"MarginLeft.bmp", {533, 0, 134, 600}, -134, 0}, {"MarginRight.bmp", {0, 0, 134, 600}, 800, 0}},
         {{"MarginLeftPlants.bmp", {533, 0, 134, 600}, -134, 0}, {"MarginRightPlants.bmp", {0, 0, 134, 600}, 800, 0}}},
        {kBeyond32to9,
         {{"MarginLeft.bmp", {0, 0, 667, 600}, -667, 0}, {"MarginRight.bmp", {0, 0, 667, 600}, 800, 0}},
         {{"MarginLeftPlants.bmp", {0, 0, 667, 600}, -667, 0}, {"MarginRightPlants.bmp", {0, 0, 667, 600}, 800, 0}}},
        {{0, 20},  // 1280 x 1024
         {{"MarginTop.bmp", {0, 392, 800, 20}, 0, -20}, {"MarginBottom.bmp", {0, 0, 800, 20}, 0, 600}},
         {}},
        {k9to16, {{"MarginTop.bmp", {0, 0, 800, 412}, 0, -412}, {"MarginBottom.bmp", {0, 0, 800, 412}, 0, 600}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Shape(c.margins));
        SceneFixture scene;
        scene.WriteSetting("Settings", "TunePC", "0");
        scene.drawing.margins = c.margins;
        scene.LoadSetUp();
        scene.form->FrameTick();
        EXPECT_EQ(MarginsDrawnAfter(scene, "water.bmp"), c.behind);
        EXPECT_EQ(MarginsDrawnAfter(scene, "plants.bmp"), c.plants);
        // Nothing else of them is loaded.
        EXPECT_EQ(scene.drawing.CountOf("LoadSpriteFramePart"), c.behind.size() + c.plants.size());
    }
}

// Screens that came or changed their size show more beside the stage: the next frame loads the
// wider strips, and no more than the sides in view.
TEST(WideView, WiderScreensLaterLoadWiderStripsForTheNextFrame) {
    SceneFixture scene;
    scene.WriteSetting("Settings", "TunePC", "0");
    scene.LoadSetUp();
    scene.form->FrameTick();
    EXPECT_EQ(scene.drawing.CountOf("LoadSpriteFramePart"), 0);
    for (const ViewMargins margins : {k16to9, k21to9}) {
        SCOPED_TRACE(Shape(margins));
        scene.drawing.margins = margins;
        scene.drawing.ClearCalls();
        scene.form->FrameTick();
        const auto behind = MarginsDrawnAfter(scene, "water.bmp");
        ASSERT_EQ(behind.size(), 2u);
        EXPECT_EQ(behind[0].x, -margins.across);
        EXPECT_EQ(behind[0].part, (std::vector<long long>{667 - margins.across, 0, margins.across, 600}));
        EXPECT_EQ(MarginsDrawnAfter(scene, "plants.bmp").size(), 2u);
    }
}

}  // namespace
}  // namespace glimmer
