/*
 * Checks which window a command line leads to, and with what status, by running EntryProcedure
 * against a fake platform. `RunEntry` sets up the platform from a case and hands over actions that
 * only note that they were called, and `OpenedBy` adds the demand for status 0. The tables cover
 * the selectors, the single-instance rule and a run with no display.
 */
#include "shell/EntryProcedure.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace glimmer {
namespace {

using testing::FakePlatform;

enum class Opened { Scene, Preview, Settings, PasswordNotice, Nothing };

struct EntryCase {
    const char* commandLine;
    bool anotherInstance;
    bool displayPropertiesOpen;
    Opened expected;
};

struct Outcome {
    Opened opened = Opened::Nothing;
    int status = 0;
};

// Each call builds a new platform, so no state passes between cases. The three actions return 0,
// so any other status comes from EntryProcedure itself.
Outcome RunEntry(const EntryCase& c, const std::string& noDisplay = "", std::string* previewCommandText = nullptr) {
    FakePlatform platform;
    platform.anotherInstanceRuns = c.anotherInstance;
    platform.noDisplay = noDisplay;
    if (c.displayPropertiesOpen) platform.windowTitles.insert("Display Properties");
    Outcome outcome;
    const RunModeActions actions{
        .runScene =
            [&] {
                outcome.opened = Opened::Scene;
                return 0;
            },
        .showPreview =
            [&](std::string_view text) {
                outcome.opened = Opened::Preview;
                if (previewCommandText) *previewCommandText = text;
                return 0;
            },
        .showSettings =
            [&] {
                outcome.opened = Opened::Settings;
                return 0;
            },
    };
    outcome.status = EntryProcedure(c.commandLine, platform, actions);
    // The password notice has no action of its own: it is seen as a message on the platform, which
    // overrides whatever action ran.
    if (!platform.messages.empty()) outcome.opened = Opened::PasswordNotice;
    return outcome;
}

// Status 0 is demanded even when nothing opens, as for "/x".
Opened OpenedBy(const EntryCase& c, std::string* previewCommandText = nullptr) {
    const Outcome outcome = RunEntry(c, "", previewCommandText);
    EXPECT_EQ(outcome.status, 0);
    return outcome.opened;
}

TEST(EntryProcedure, OpensTheWindowOfTheModeTheCommandLineNames) {
    // With another instance running "/s" opens nothing, unless the "Display Properties" window is
    // open; "/c" is not held back.
    const EntryCase cases[] = {
        {"", false, false, Opened::Scene},
        {"/s", false, false, Opened::Scene},
        {"/S", false, false, Opened::Scene},
        {"   /s  ", false, false, Opened::Scene},
        {"", true, false, Opened::Scene},  // the single-instance rule is for "/s" only
        {"/s", true, false, Opened::Nothing},
        {"/s", true, true, Opened::Scene},
        {"/c", true, false, Opened::Settings},
        {"/c:1234", false, false, Opened::Settings},
        {"/C 99", false, false, Opened::Settings},
        {"/p 1234", false, false, Opened::Preview},
        {"/a", false, false, Opened::PasswordNotice},
        {"/x", false, false, Opened::Nothing},
        {"s", false, false, Opened::Nothing},
        {"-s", false, false, Opened::Nothing},
        {"/", false, false, Opened::Nothing},
    };
    for (const EntryCase& c : cases)
        EXPECT_EQ(OpenedBy(c), c.expected)
            << '"' << c.commandLine << "\" another=" << c.anotherInstance << " properties=" << c.displayPropertiesOpen;
}

TEST(EntryProcedure, ThePreviewGetsTheWholeCommandTextTrimmedAndInLowerCase) {
    std::string text;
    OpenedBy({"  /P 0x1A00003 ", false, false, Opened::Preview}, &text);
    // The selector stays in the text, and so does the inner space; only the outer spaces go.
    EXPECT_EQ(text, "/p 0x1a00003");
}

// Nothing can be shown without a display: the modes that show a window open nothing and fail
// (the program has said why); the settings dialog, a program of its own, looks for its display
// itself, and a selector that names no mode still ends quietly.
TEST(EntryProcedure, WithoutADisplayTheModesThatShowAWindowOpenNothingAndFail) {
    const EntryCase cases[] = {
        {"", false, false, Opened::Nothing},        {"/s", false, false, Opened::Nothing},
        {"/p 1234", false, false, Opened::Nothing}, {"/a", false, false, Opened::Nothing},
        {"/c", false, false, Opened::Settings},     {"/x", false, false, Opened::Nothing},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.commandLine);
        const Outcome outcome = RunEntry(c, "no display: DISPLAY is not set");
        EXPECT_EQ(outcome.opened, c.expected);
        // Nothing is expected for "/s" and for "/x" alike, so "/x" is told apart by its text: "/s"
        // must give 1, "/x" and "/c" 0. The string_view compares characters, where two plain
        // pointers would compare addresses.
        const bool showsAWindow = c.expected == Opened::Nothing && std::string_view(c.commandLine) != "/x";
        EXPECT_EQ(outcome.status, showsAWindow ? 1 : 0);
    }
}

}  // namespace
}  // namespace glimmer
