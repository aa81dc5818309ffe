#include "shell/EntryProcedure.h"

#include <gtest/gtest.h>

#include "shell/Module1.h"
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

Opened OpenedBy(const EntryCase& c, std::string* previewCommandText = nullptr) {
    FakePlatform platform;
    platform.anotherInstanceRuns = c.anotherInstance;
    if (c.displayPropertiesOpen) platform.windowTitles.insert("Display Properties");
    Opened opened = Opened::Nothing;
    const RunModeActions actions{
        .runScene =
            [&] {
                opened = Opened::Scene;
                return 0;
            },
        .showPreview =
            [&](std::string_view text) {
                opened = Opened::Preview;
                if (previewCommandText) *previewCommandText = text;
                return 0;
            },
        .showSettings =
            [&] {
                opened = Opened::Settings;
                return 0;
            },
    };
    EXPECT_EQ(EntryProcedure(c.commandLine, platform, actions), 0);
    if (!platform.messages.empty()) opened = Opened::PasswordNotice;
    return opened;
}

TEST(EntryProcedure, OpensTheWindowOfTheModeTheCommandLineNames) {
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
    EXPECT_EQ(text, "/p 0x1a00003");
}

TEST(Module1, ThePowerSettingReachesTheDesktopOnlyOnceTheSceneWindowIsHooked) {
    FakePlatform platform;
    Module1 shell(platform);
    shell.SetPowerSaveBlock(1);
    EXPECT_TRUE(platform.keepDisplayAwake.empty());
    shell.HookSceneWindow();
    shell.SetPowerSaveBlock(0);
    shell.SetPowerSaveBlock(5);
    EXPECT_EQ(platform.keepDisplayAwake, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace glimmer
