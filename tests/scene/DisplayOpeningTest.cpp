/*
 * Checks how the scene opens its 800 x 600 display: which colour depth it asks for, and what the
 * user is told when the display stays shut. Each test describes a desktop, its list of modes and
 * the depths that refuse to open, loads the scene once, and then reads the recorded drawing calls,
 * message boxes and notice. The central distinction is between a depth matched to the desktop,
 * whose refusal brings up a message and ends the scene, and the 16 bits used when forced or when
 * no usable match is found, whose refusal lets the scene go on. The notice is a separate text from
 * the message box, and the tests check it in both situations.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using testing::SceneFixture;

// The display modes the notice for a display that did not open lists, in its order.
std::vector<std::string> ListedModes(const Form1& form) {
    const std::string notice = form.DisplayTroubleNotice();
    std::vector<std::string> modes;
    // The notice is two labels and then the list, each parted by a blank line, so the list begins
    // after the second one. With no list the search gives npos, the loop does not run and the
    // result is empty.
    for (std::size_t at = notice.find("\n\n", notice.find("\n\n") + 2); at != std::string::npos;) {
        // Skips the separator that was found: two line feeds before the first mode, a comma and
        // two blanks before each later one.
        at += modes.empty() ? 2 : 3;
        const std::size_t end = notice.find(",  ", at);
        // For the last mode no separator follows, and npos as the length takes the rest of the
        // text; the same npos then ends the loop.
        modes.push_back(notice.substr(at, end == std::string::npos ? end : end - at));
        at = end;
    }
    return modes;
}

struct DesktopCase {
    const char* name;
    // The setting as the text stored in the settings. Any number but 0 forces 16 bits, so "-3"
    // counts as well as "1".
    const char* force16;
    ScreenSize desktop;
    int depth;
    std::vector<DisplayMode> modes;
    int openedDepth;  // the one InitDisplay call's bits per pixel
};

// Whatever depth the scene settles on, it opens 800 x 600 once and goes on to its pictures and
// its sound; only a depth it matched is checked, so here 16 bits never open and nothing may stop.
TEST(DisplayOpening, ChoosesTheDepthOfTheModeMatchingTheDesktop) {
    // Three entries share the desktop's size and 32 bits, as a system lists one mode once per
    // refresh rate. The 1024 x 768 entry with 16 bits between them must not be taken for the
    // match.
    const std::vector<DisplayMode> refreshRates = {{800, 600, 16},  {1024, 768, 32}, {1024, 768, 16},
                                                   {1024, 768, 32}, {1024, 768, 32}, {1280, 1024, 32}};
    // The 8-bit desktop does have its mode in the list, but 8 bits are not a depth the scene
    // opens, so it falls back to 16. The 1366 x 768 desktop matches no entry and gets 16 bits too,
    // although its own depth is 32.
    const DesktopCase cases[] = {
        {"forced 16 bits enumerates nothing", "1", {1024, 768}, 32, refreshRates, 16},
        {"any non-zero value forces", "-3", {1024, 768}, 32, refreshRates, 16},
        {"the last of three refresh rates is selected", "0", {1024, 768}, 32, refreshRates, 32},
        {"a 24-bit desktop", "0", {800, 600}, 24, {{800, 600, 16}, {800, 600, 24}}, 24},
        {"an 8-bit desktop opens 16 bits", "0", {1024, 768}, 8, {{1024, 768, 8}, {1024, 768, 16}}, 16},
        {"a desktop size that is not listed", "0", {1366, 768}, 32, refreshRates, 16},
        {"no modes at all", "0", {1024, 768}, 32, {}, 16},
    };
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture scene;
        scene.WriteSetting("Settings", "SetReg", "2");
        scene.WriteSetting("Settings", "Force16", c.force16);
        scene.platform.desktopSize = c.desktop;
        scene.platform.desktopDepth = c.depth;
        scene.platform.displayModes = c.modes;
        // Makes 16 bits refuse to open. The cases that open 16 must still load pictures and sound
        // without a message, which shows that the result of an unmatched depth is ignored.
        scene.drawing.initDisplayResults = {{16, false}};
        const Form1& form = scene.Load();

        const auto opens = scene.drawing.CallsOf("InitDisplay");
        // One call even when the depth was refused: no second depth is tried.
        ASSERT_EQ(opens.size(), 1u);
        EXPECT_EQ(opens[0].numbers, (std::vector<long long>{800, 600, c.openedDepth}));
        EXPECT_EQ(opens[0].text, "");
        const bool forced = std::string(c.force16) != "0";
        // Forcing skips the enumeration, so the notice has no modes to list although the platform
        // has six.
        EXPECT_EQ(ListedModes(form).size(), forced ? 0u : c.modes.size());
        EXPECT_TRUE(scene.platform.messages.empty());
        EXPECT_FALSE(scene.loop.Quitting());
        EXPECT_EQ(form.ExitCode(), 0);
        EXPECT_GT(scene.drawing.CountOf("LoadSpriteFrame"), 0);
        // The sound is started.
        EXPECT_EQ(std::ranges::count(scene.sound.Operations(), std::string_view("LoadSound")), 1);
    }
}

TEST(DisplayOpening, ListsEveryModeInTheSystemsOrder) {
    SceneFixture scene;
    scene.platform.desktopSize = {800, 600};
    scene.platform.desktopDepth = 32;
    scene.platform.displayModes.clear();
    // Gives 60 different widths, 640 to 699, with 16 bits at even positions and 32 at odd ones, so
    // a mode left out or moved shows in the checked entries.
    for (int k = 0; k < 60; ++k) scene.platform.displayModes.push_back({640 + k, 480, k % 2 == 0 ? 16 : 32});
    // Puts the desktop's own mode in the middle of the list, to show that the listing goes on past
    // the match to the end.
    scene.platform.displayModes[37] = {800, 600, 32};
    const Form1& form = scene.Load();

    const std::vector<std::string> listed = ListedModes(form);
    ASSERT_EQ(listed.size(), 60u);
    EXPECT_EQ(listed[0], "640x480x16");
    EXPECT_EQ(listed[37], "800x600x32");
    EXPECT_EQ(listed[59], "699x480x32");
    // The one mode matching the desktop is what opens.
    EXPECT_EQ(scene.drawing.CallsOf("InitDisplay").at(0).numbers, (std::vector<long long>{800, 600, 32}));
}

struct RefusedCase {
    int depth;
    const char* message;
};

TEST(DisplayOpening, AMatchedDepthThatWillNotOpenIsExplainedAndEndsTheScene) {
    // The three texts differ in the depth they name, and 16 bits adds a last paragraph advising a
    // higher setting. The line ends are part of the expected text.
    const RefusedCase cases[] = {
        {32,
         "The screensaver stated you were using 32-bit color\r\n\r\n"
         "However when it attempted to activate, you do not seem to be using 32-bit color\r\n\r\n"
         "We have added a button SET COLOR HERE on the WATER tab in the screensavers control box\r\n"
         "Please go to that now and change your color setting"},
        {24,
         "The screensaver stated you were using 24-bit color\r\n\r\n"
         "However when it attempted to activate, you do not seem to be using 24-bit color\r\n\r\n"
         "We have added a button SET COLOR HERE on the WATER tab in the screensavers control box\r\n"
         "Please go to that now and change your color setting"},
        {16,
         "The screensaver stated you were using 16-bit color\r\n\r\n"
         "However when it attempted to activate, you do not seem to be using 16-bit color\r\n\r\n"
         "We have added a button SET COLOR HERE on the WATER tab in the screensavers control box\r\n"
         "Please go to that now and change your color setting\r\n\r\n"
         "This screensaver was designed to run at higher color than 16-bit.  "
         "We strongly suggest using your highest color setting"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.depth);
        SceneFixture scene;
        scene.platform.desktopSize = {1024, 768};
        scene.platform.desktopDepth = c.depth;
        // The one mode equals the desktop in size and depth. That makes the depth a matched one;
        // without it the refusal of 16 bits would pass without a message.
        scene.platform.displayModes = {{1024, 768, c.depth}};
        scene.drawing.initDisplayResults = {{c.depth, false}};
        const Form1& form = scene.Load();

        ASSERT_EQ(scene.platform.messages.size(), 1u);
        EXPECT_EQ(scene.platform.messages[0].title, "Error opening Direct Draw!");
        EXPECT_EQ(scene.platform.messages[0].text, c.message);
        EXPECT_TRUE(scene.platform.messages[0].critical);
        // The scene gives up after the first refusal and does not fall back to another depth.
        EXPECT_EQ(scene.drawing.CountOf("InitDisplay"), 1);

        // The program ends: no picture, no sound started, the cursor back.
        EXPECT_TRUE(scene.loop.Quitting());
        EXPECT_EQ(form.ExitCode(), 1);
        EXPECT_EQ(scene.drawing.CountOf("CreateSprite"), 0);
        EXPECT_EQ(scene.drawing.CountOf("LoadSpriteFrame"), 0);
        // The normal ending runs here too, so the sounds are stopped although none was started;
        // LoadSound and PlaySoundLooped must not appear.
        EXPECT_EQ(scene.sound.Operations(), (std::vector<std::string_view>{"StopSound", "StopAllSounds"}));
        EXPECT_EQ(scene.platform.cursorCount, 0);
    }
}

struct FailureCase {
    const char* name;
    OpeningFailure failure;
    const char* message;
};

// The colour depth is blamed only when the drawing control says the depth would not open;
// any other cause is named in the same box instead.
TEST(DisplayOpening, TheMessageNamesWhatKeptTheDisplayShut) {
    // Everything but the failure is the same in these cases, so the text depends on it alone. An
    // empty failure does not blame the depth and says that no reason was given.
    const FailureCase cases[] = {
        {"the depth",
         {.colourDepth = true, .cause = "unsupported pixel format"},
         "The screensaver stated you were using 32-bit color\r\n\r\n"
         "However when it attempted to activate, you do not seem to be using 32-bit color\r\n\r\n"
         "We have added a button SET COLOR HERE on the WATER tab in the screensavers control box\r\n"
         "Please go to that now and change your color setting"},
        {"no output",
         {.colourDepth = false, .cause = "the Wayland compositor has no output"},
         "The screensaver could not open its display: the Wayland compositor has no output"},
        {"no cause given", {}, "The screensaver could not open its display: no reason was given"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture scene;
        scene.platform.desktopSize = {1024, 768};
        scene.platform.desktopDepth = 32;
        scene.platform.displayModes = {{1024, 768, 32}};
        scene.drawing.initDisplayResults = {{32, false}};
        scene.drawing.initFailure = c.failure;
        const Form1& form = scene.Load();

        ASSERT_EQ(scene.platform.messages.size(), 1u);
        EXPECT_EQ(scene.platform.messages[0].title, "Error opening Direct Draw!");
        // The cause is appended word for word, so the box shows the drawing control's own wording.
        EXPECT_EQ(scene.platform.messages[0].text, c.message);
        EXPECT_TRUE(scene.platform.messages[0].critical);
        EXPECT_TRUE(scene.loop.Quitting());
        EXPECT_EQ(form.ExitCode(), 1);
        EXPECT_EQ(scene.drawing.CountOf("LoadSpriteFrame"), 0);
    }
}

// A host's window destroyed as the scene starts leaves nothing to show the scene in: the scene
// ends without blaming the colour depth.
TEST(DisplayOpening, ADisplayThatWentAwayEndsTheSceneWithoutTheColourMessage) {
    SceneFixture scene;
    scene.platform.desktopSize = {1024, 768};
    // A matched depth that is refused, which would normally bring up the colour message;
    // displayGone is what must suppress it.
    scene.platform.desktopDepth = 24;
    scene.platform.displayModes = {{1024, 768, 24}};
    scene.drawing.initDisplayResults = {{24, false}};
    scene.drawing.displayGone = true;
    scene.Load();

    EXPECT_TRUE(scene.platform.messages.empty());
    EXPECT_TRUE(scene.loop.Quitting());
    EXPECT_EQ(scene.drawing.CountOf("LoadSpriteFrame"), 0);
}

// When the display did not take over the screen the form's two labels and its mode list are
// what the user gets to read.
TEST(DisplayOpening, TheNoticeWhenTheDisplayDidNotOpenNamesTheModesToTry) {
    const char* const labels =
        "If you are able to see this a problem has been encountered. Most likely something to do with your "
        "color setting.  The screensaver is best viewed using a color setting of 24-bit or 32-bit\n\n"
        "Try changing your color setting to one of these. Our HELP file will explain.";
    // An 8-bit desktop opens with 16 bits, which is refused here. The scene runs on behind a
    // display that did not open, and the notice lists the modes in the platform's order, the 8-bit
    // one included.
    SceneFixture listed;
    listed.platform.desktopSize = {1024, 768};
    listed.platform.desktopDepth = 8;
    listed.platform.displayModes = {{1024, 768, 8}, {1024, 768, 32}, {800, 600, 24}};
    listed.drawing.initDisplayResults = {{16, false}};
    EXPECT_EQ(listed.Load().DisplayTroubleNotice(), std::string(labels) + "\n\n1024x768x8,  1024x768x32,  800x600x24");

    // Forcing 16 bits leaves no list, so the notice must end with the second label, without a
    // trailing blank line.
    SceneFixture forced;
    forced.WriteSetting("Settings", "SetReg", "2");
    forced.WriteSetting("Settings", "Force16", "1");
    forced.drawing.initDisplayResults = {{16, false}};
    EXPECT_EQ(forced.Load().DisplayTroubleNotice(), labels);

    // A display that would not open for another reason than its depth is not blamed on colours.
    SceneFixture shut;
    // The same 8-bit desktop and refused 16 bits as in the first case, but with another cause: the
    // cause then replaces both labels and the mode list.
    shut.platform.desktopDepth = 8;
    shut.drawing.initDisplayResults = {{16, false}};
    shut.drawing.initFailure = {.colourDepth = false, .cause = "the Wayland compositor has no output"};
    EXPECT_EQ(shut.Load().DisplayTroubleNotice(),
              "The screensaver could not open its display: the Wayland compositor has no output");
}

}  // namespace
}  // namespace glimmer
