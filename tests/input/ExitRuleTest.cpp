#include <gtest/gtest.h>

#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using std::chrono::duration;
using std::chrono::duration_cast;
using testing::SceneFixture;

using Operations = std::vector<std::string_view>;

// What an ending leaves behind: the bubbles and every other sound stopped once, the desktop's flag cleared,
// the cursor shown again and the loop told to stop.
void ExpectEnded(const SceneFixture& scene) {
    // The whole list is compared, so a second stop or a changed order fails as well as a missing
    // one.
    EXPECT_EQ(scene.sound.Operations(), (Operations{"StopSound", "StopAllSounds"}));
    for (const auto& call : scene.sound.calls) {
        if (call.operation != "StopSound") continue;
        EXPECT_EQ(call.buffer, scene.form->Sound().BubblesBuffer());
    }
    EXPECT_TRUE(scene.loop.Quitting());
    EXPECT_FALSE(scene.platform.ScreenSaverRunning());
    // A running scene holds the count at -1 with the cursor hidden; one show brings it to 0. A
    // second unload would show up here as 1.
    EXPECT_EQ(scene.platform.cursorCount, 0);
    EXPECT_EQ(scene.form->ExitCode(), 0);
}

// A loaded scene as the entry procedure leaves it running, with the load's sound calls forgotten.
Form1& Running(SceneFixture& scene, const char* mouseSensitivity = "4") {
    // Written before the load, so that the scene is set up with this sensitivity.
    scene.WriteSetting("Settings", "MouseSen", mouseSensitivity);
    Form1& form = scene.LoadSetUp();
    // Raised here so that ExpectEnded can tell a flag that was cleared from one that was never
    // set.
    scene.platform.SetScreenSaverRunning(true);
    scene.sound.calls.clear();
    return form;
}

TEST(Keys, EveryKeyButSAndQEndsTheSceneAtOnce) {
    // 115 is the code of a small s and ends the scene, because only the capital codes 83 and 81
    // are exceptions. Zero and a negative code end it too.
    for (std::int16_t key :
         {std::int16_t{65}, std::int16_t{27}, std::int16_t{32}, std::int16_t{115}, std::int16_t{0}, std::int16_t{-1}}) {
        SCOPED_TRACE(key);
        SceneFixture scene;
        Running(scene).KeyPressed(key);
        ExpectEnded(scene);
    }
}

TEST(Keys, QStopsTheSoundAndSStartsItAgainWithoutEndingTheScene) {
    SceneFixture scene;
    Form1& form = Running(scene);
    form.KeyPressed(81);
    EXPECT_EQ(scene.sound.Operations(), (Operations{"StopAllSounds"}));

    scene.sound.calls.clear();
    form.KeyPressed(83);
    EXPECT_EQ(scene.sound.Operations(),
              (Operations{"StopSound", "LoadSound", "PlaySoundLooped", "SetSoundVolume", "SetSoundOption"}));
    EXPECT_FALSE(scene.loop.Quitting());
    EXPECT_EQ(scene.platform.cursorCount, -1);

    scene.sound.calls.clear();
    // After Q and S the scene must still end in the usual way, with the bubbles' buffer stopped
    // once.
    form.KeyPressed(69);
    ExpectEnded(scene);
}

TEST(MouseButton, EndsTheSceneAtOnceEvenBeforeTheMouseIsArmed) {
    SceneFixture scene;
    Form1& form = Running(scene);
    ASSERT_FALSE(form.Exit().MouseArmed());
    form.MouseButton();
    ExpectEnded(scene);
}

TEST(CloseDown, GivesTheDesktopBackOnceWhenReachedTwice) {
    SceneFixture scene;
    Form1& form = Running(scene);
    form.MouseButton();
    form.KeyPressed(65);
    // The second ending finds the scene taken down and does nothing: the unload ran once.
    EXPECT_EQ(scene.sound.Operations(), (Operations{"StopSound", "StopAllSounds"}));
    EXPECT_EQ(scene.platform.cursorCount, 0);
    EXPECT_TRUE(scene.loop.Quitting());
}

TEST(LostFocus, ShowsTheCursorAgain) {
    SceneFixture scene;
    Running(scene).FocusLost();
    EXPECT_EQ(scene.platform.cursorCount, 0);
    EXPECT_FALSE(scene.loop.Quitting());
}

struct MouseCase {
    const char* name;
    // Set into the clock before the scene loads. 86400 - 3 is three seconds before midnight, so a
    // move four seconds later falls on the next day, at second 1.
    double windowOpensAt;  // seconds since midnight of the first movement
    const char* sensitivity;
    std::vector<double> moves;  // seconds after the first movement
    int endingMove;             // index of the move that ends the scene, -1 for none
    std::int16_t countAfter;    // the movements counted after the last move when none ended it
};

TEST(MouseMovement, EndsTheSceneWhenEnoughOfItComesWithinTenSeconds) {
    constexpr double noon = 12 * 3600.0;
    // With sensitivity 4, moves at 0, 4 and 11 count 1, 2, 3; the third comes more than ten
    // seconds after the first, so the window closes and the count returns to 0. The move at 12
    // then starts again at 1, and the one at 15 is the fourth and ends the scene. With sensitivity
    // 3 the late move at 12 is itself the third, and the scene ends before the window can close.
    const MouseCase cases[] = {
        {"the fourth of four within ten seconds", noon, "4", {0, 1, 2, 3}, 3, 0},
        {"a move after ten seconds closes the window", noon, "4", {0, 4, 11}, -1, 0},
        {"the next move opens a new window with count 1", noon, "4", {0, 4, 11, 12}, -1, 1},
        {"the new window counts to the end", noon, "4", {0, 4, 11, 12, 13, 14, 15}, 6, 0},
        {"a late move still counts before the window closes", noon, "3", {0, 5, 12}, 2, 0},
        {"sensitivity 1 ends at the first move", noon, "1", {0}, 0, 0},
        {"sensitivity 0 never ends", noon, "0", {0, 1, 2, 3, 4, 5}, -1, 6},
        {"a window that spans midnight closes", 86400 - 3, "4", {0, 4, 11, 12, 13, 14}, -1, 3},
        {"a window opened late on the day closes the next morning", 86400 - 3, "3", {0, 9 * 3600}, -1, 0},
        {"a window whose start was rounded up keeps counting", noon + 0.6, "3", {0, 0.2, 0.4}, 2, 0},
    };
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture scene;
        scene.clock = testing::ManualClock(c.windowOpensAt);
        Form1& form = Running(scene, c.sensitivity);
        form.Exit().ArmMouse();

        double at = 0;
        int endedAt = -1;
        for (std::size_t k = 0; k < c.moves.size() && endedAt < 0; ++k) {
            // Moves are given as offsets from the first, while the clock advances by steps, so
            // only the difference from the previous move is added.
            scene.clock.Advance(duration_cast<Clock::Duration>(duration<double>(c.moves[k] - at)));
            at = c.moves[k];
            form.MouseMoved();
            if (scene.loop.Quitting()) endedAt = static_cast<int>(k);
        }
        EXPECT_EQ(endedAt, c.endingMove);
        // An ended scene is checked for its ending and not for its count, so countAfter has no
        // effect in those cases.
        if (endedAt >= 0) {
            ExpectEnded(scene);
        } else {
            EXPECT_EQ(form.Exit().MovesCounted(), c.countAfter);
        }
    }
}

TEST(MouseMovement, IsIgnoredUntilTheMouseIsArmedSecondsAfterTheFirstFrame) {
    SceneFixture scene;
    Form1& form = Running(scene, "2");
    scene.drawing.recording = false;
    scene.RunFor(std::chrono::seconds(4));
    for (int k = 0; k < 5; ++k) form.MouseMoved();
    EXPECT_FALSE(scene.loop.Quitting());
    EXPECT_EQ(form.Exit().MovesCounted(), 0);
    // Ignored moves must not open a window either; otherwise the first counted move would be
    // measured from a time before arming.
    EXPECT_EQ(form.Exit().CountingWindowStart(), 0);

    // Six seconds have now run in all and the mouse is armed. The five earlier moves left nothing
    // behind: with sensitivity 2, one move is not enough and the second ends the scene.
    scene.RunFor(std::chrono::seconds(2));
    form.MouseMoved();
    EXPECT_FALSE(scene.loop.Quitting());
    form.MouseMoved();
    EXPECT_TRUE(scene.loop.Quitting());
}

TEST(MouseMovement, TheCountStopsAtItsLargestValue) {
    SceneFixture scene;
    Form1& form = Running(scene, "0");
    form.Exit().ArmMouse();
    // 40000 moves go past 32767, the largest 16-bit signed value. The count must stay there and
    // not wrap to a negative number, and sensitivity 0 keeps the scene running throughout.
    for (int k = 0; k < 40000; ++k) form.MouseMoved();
    EXPECT_EQ(form.Exit().MovesCounted(), 32767);
    EXPECT_FALSE(scene.loop.Quitting());
}

}  // namespace
}  // namespace glimmer
