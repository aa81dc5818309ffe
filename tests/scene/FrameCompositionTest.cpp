/*
 * Checks what a frame event puts on screen and in which order. Most of the work is done by turning
 * the recorded drawing calls of one FrameTick into a short list of layer names, bottom first, with
 * repeats folded into a count. That list is compared whole or from its end, so a layer that moves,
 * vanishes or appears uninvited makes a test fail. Other tests run many events to show when the
 * divider lets the scene be drawn, and how the first event restarts the running seconds.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using testing::SceneFixture;

// What one frame event put on screen, bottom layer first, with runs of the same layer
// written once with their count ("small bubble x150").
std::vector<std::string> Layers(const SceneFixture& scene) {
    const Form1& form = *scene.form;
    // The sprites are looked up from the loaded form and scene, so the form has to be loaded
    // before this is called.
    std::map<Sprite, std::string> names{
        {scene.PictureSprite("water.bmp"), "water"},         {scene.PictureSprite("artifacts.bmp"), "artifacts"},
        {scene.PictureSprite("plants.bmp"), "plants"},       {scene.PictureSprite("Calendar.bmp"), "calendar"},
        {form.RisingBubbles().Columns()[0], "column 1"},     {form.RisingBubbles().Columns()[1], "column 2"},
        {scene.PictureSprite("TuneMsg.bmp"), "tune notice"}, {scene.PictureSprite("monitor.bmp"), "monitor notice"},
    };
    for (int k = 1; k <= 9; ++k) names[form.Fish().SpriteOf(k)] = "fish " + std::to_string(k);
    for (Sprite sprite : form.RisingBubbles().Sprites(BubbleSize::Small)) names[sprite] = "small bubble";
    for (Sprite sprite : form.RisingBubbles().Sprites(BubbleSize::Medium)) names[sprite] = "medium bubble";
    for (Sprite sprite : form.RisingBubbles().Sprites(BubbleSize::Large)) names[sprite] = "large bubble";

    std::vector<std::string> layers;
    std::string last;
    int run = 0;
    // Ends the current run. The check for 0 keeps the first call, when there is no run yet, from
    // adding an empty layer.
    const auto close = [&] {
        if (run > 0) layers.push_back(run == 1 ? last : last + " x" + std::to_string(run));
    };
    for (const auto& call : scene.drawing.calls) {
        std::string name;
        // at() throws for a sprite without a name, so an unexpected picture fails the test instead
        // of slipping by.
        if (call.operation == "DrawSprite")
            name = names.at(call.sprite);
        else if (call.operation == "DrawText")
            name = "text";
        else if (call.operation == "FlipDisplay")
            name = "flip";
        else
            continue;
        // Calls that are neither sprite, text nor flip were passed over above and don't break a
        // run: the calendar's four texts have font changes between them and still come out as
        // "text x4".
        if (name == last) {
            ++run;
        } else {
            close();
            last = name;
            run = 1;
        }
    }
    // The last run is still open when the calls end.
    close();
    return layers;
}

TEST(FrameComposition, DrawsTheLayersInTheirOrderAndSkipsWhatIsSwitchedOff) {
    struct Case {
        const char* name;
        std::int16_t message, bubbles, calendar;
        bool fishSwim;
        std::vector<std::string> layers;
    };
    // The single text is the user message, "text x4" is the calendar's day, weekday, time and
    // month, and "text x2" is the two lines of the notice. Fish 2, 8 and 9 come after the calendar
    // and so pass in front of it, while the other fish are drawn beneath.
    const Case cases[] = {
        {"everything on",
         1,
         1,
         1,
         true,
         {"water",
          "artifacts",
          "text",
          "fish 1",
          "fish 3",
          "fish 4",
          "fish 5",
          "small bubble x150",
          "medium bubble x150",
          "large bubble x100",
          "column 1",
          "column 2",
          "plants",
          "fish 6",
          "fish 7",
          "calendar",
          "text x4",
          "fish 2",
          "fish 8",
          "fish 9",
          "text x2",
          "tune notice",
          "flip"}},
        {"message, bubbles and calendar off, every fish waiting",
         0,
         0,
         0,
         false,
         {"water", "artifacts", "plants", "text x2", "tune notice", "flip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture scene;
        scene.WriteSetting("Settings", "ShowMsg", std::to_string(c.message));
        scene.WriteSetting("Settings", "Bubbles", std::to_string(c.bubbles));
        scene.WriteSetting("Settings", "Calendar", std::to_string(c.calendar));
        // With a divider of 0 the very first event draws the scene, so a single FrameTick is
        // enough.
        scene.WriteSetting("Settings", "TunePC", "0");
        Form1& form = scene.LoadSetUp();
        if (c.fishSwim) {
            for (int k = 1; k <= 9; ++k) form.Fish().LetIn(k);
        } else {
            // Fish 1, the only one in from the start, swims out of sight.
            scene.drawing.SetSpriteX(form.Fish().SpriteOf(1), 801);
            // Moving the sprite does not change the fish's state; this call finds it out of sight
            // and makes it wait.
            form.Fish().Swim(1);
        }
        // Drops the calls made by loading and by placing the fish, so that the list holds just the
        // event below.
        scene.drawing.ClearCalls();
        scene.random.values = {0.7, 0.7, 0.7};

        form.FrameTick();

        EXPECT_EQ(Layers(scene), c.layers);
        // Without bubbles nothing of theirs is moved, and no random number is drawn for them.
        if (c.bubbles == 0) {
            // The three prepared numbers are still there, so none was taken during the event.
            EXPECT_EQ(scene.random.values.size(), 3u);
            for (const auto& call : scene.drawing.calls) EXPECT_NE(call.operation, "MoveSpriteY");
        }
    }
}

TEST(FrameComposition, TheDividerDrawsTheSceneOnOneEventOutOfNAndFlipsOnEveryEvent) {
    struct Case {
        std::int16_t divider;
        std::vector<int> drawnEvents;  // of events 1..20
    };
    // The first drawn event is the divider plus one, and later ones follow at the divider's
    // distance: 6 gives 7, 13 and 19, and the next, 25, would lie past the 20 events run.
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {6, {7, 13, 19}},
        {41, {}},  // the counter wraps after 40 before it can reach the divider
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.divider);
        SceneFixture scene;
        // Without this the load would be a first run and put its own TunePC of 6 in place of the
        // case's.
        scene.WriteSetting("Settings", "SetReg", "2");
        scene.WriteSetting("Settings", "TunePC", std::to_string(c.divider));
        Form1& form = scene.Load();
        const Sprite water = scene.PictureSprite("water.bmp");
        const Sprite tuneNotice = scene.PictureSprite("TuneMsg.bmp");
        std::vector<int> drawn;
        // The counter wraps after 40, so 200 events take it round several times, while 20 would
        // not reach the first wrap.
        const int events = c.divider == 41 ? 200 : 20;
        for (int event = 1; event <= events; ++event) {
            scene.drawing.ClearCalls();
            form.FrameTick();
            const auto draws = scene.drawing.CallsOf("DrawSprite");
            // Water is the bottom layer, so it comes first when the scene was drawn; otherwise the
            // notice is the first sprite. The check for empty guards front().
            if (!draws.empty() && draws.front().sprite == water) drawn.push_back(event);
            // The notice and the flip come on every event, drawn or not.
            EXPECT_EQ(scene.drawing.CountOf("FlipDisplay"), 1);
            EXPECT_EQ(scene.drawing.calls.back().operation, "FlipDisplay");
            EXPECT_EQ(draws.back().sprite, tuneNotice);
        }
        EXPECT_EQ(drawn, c.drawnEvents);
    }
}

// Fish 8 is staged for the sixth running second: it shows where the count stands.
TEST(FrameComposition, TheFirstFrameEventStartsTheRunningSecondsOnce) {
    SceneFixture scene;
    scene.WriteSetting("Settings", "SetReg", "2");
    Form1& form = scene.Load();
    // Five counts bring fish 8 to the edge of its entry. Without a restart by the first frame
    // event, the next count would be the sixth and let it in. With a second restart later on, the
    // last check would find it still waiting.
    for (int second = 1; second <= 5; ++second) form.CountRunningSecond();
    form.FrameTick();
    form.CountRunningSecond();
    EXPECT_TRUE(form.Fish().State(8).Waiting);  // second 1, not 6
    for (int second = 2; second <= 5; ++second) form.CountRunningSecond();
    form.FrameTick();
    form.CountRunningSecond();
    EXPECT_FALSE(form.Fish().State(8).Waiting);  // second 6: the second frame event left the count alone
}

TEST(FrameComposition, ShowsTheNoticeThatIsDueOnTop) {
    struct Case {
        bool tuneSeen, monitorSeen;
        std::vector<std::string> lastLayers;
    };
    // The tune notice goes first: while it is unseen, the monitor notice does not show, whatever
    // its own flag says.
    const Case cases[] = {
        {false, false, {"fish 9", "text x2", "tune notice", "flip"}},
        {false, true, {"fish 9", "text x2", "tune notice", "flip"}},
        {true, false, {"fish 9", "text x2", "monitor notice", "flip"}},
        {true, true, {"fish 9", "flip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tuneSeen) + std::to_string(c.monitorSeen));
        SceneFixture scene;
        scene.WriteSetting("Artifact", "TuneSS", c.tuneSeen ? "True" : "False");
        scene.WriteSetting("Artifact", "RunMon", c.monitorSeen ? "True" : "False");
        scene.WriteSetting("Settings", "TunePC", "0");
        Form1& form = scene.LoadSetUp();
        // Fish 9 is the topmost part of the scene, so having it in shows that the notice is drawn
        // above the scene.
        form.Fish().LetIn(9);
        scene.drawing.ClearCalls();
        form.FrameTick();
        const std::vector<std::string> layers = Layers(scene);
        // Needed before the subtraction below, which would otherwise reach back past the start of
        // the vector.
        ASSERT_GE(layers.size(), c.lastLayers.size());
        const std::vector<std::string> last(layers.end() - static_cast<long>(c.lastLayers.size()), layers.end());
        EXPECT_EQ(last, c.lastLayers);
    }
}

}  // namespace
}  // namespace glimmer
