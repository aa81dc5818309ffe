// Runs the real Pelmora1 for the command lines that must end at once.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TemporaryFolder.h"

namespace {

struct Result {
    int status;
    std::string output;
    double seconds;
};

Result RunPelmora1(const std::string& arguments, const std::string& environment = "") {
    const auto start = std::chrono::steady_clock::now();
    // No display: whatever the program does must not need one for these command lines.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + PELMORA1_PATH " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, elapsed.count()};
}

TEST(Pelmora1, SelectorsThatNameNoModeEndAtOnceWithStatus0AndNoOutput) {
    for (const char* arguments : {"/x", "s", "-s", "x/s"}) {
        const Result result = RunPelmora1(arguments);
        EXPECT_EQ(result.status, 0) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
        EXPECT_LT(result.seconds, 5.0) << arguments;
    }
}

TEST(Pelmora1, APreviewWithNoWindowToDrawInEndsAtOnceWithOneLineAndAFailingStatus) {
    for (const char* arguments : {"/p", "/p:", "/p 1234"}) {  // the last has no display to look in
        const Result result = RunPelmora1(arguments);
        EXPECT_NE(result.status, 0) << arguments;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1)
            << arguments << ": " << result.output;
        EXPECT_LT(result.seconds, 5.0) << arguments;
    }
}

// Every mode that shows something says in one line why no display could be reached, and fails;
// a DISPLAY that names no server is told apart from none at all.
TEST(Pelmora1, WithoutADisplayEveryModeSaysTheRealCauseInOneLine) {
    struct Case {
        const char* environment;
        const char* line;
    };
    for (const Case& c : {Case{"", "Pelmora1: no display: DISPLAY is not set\n"},
                          Case{"DISPLAY=:4093 ", "Pelmora1: cannot open display \":4093\"\n"}}) {
        for (const char* arguments : {"/s", "", "/p 1234", "/a", "--root", "--window-id 0x400001"}) {
            // A hosted saver is given its window; the time limit is for a program that waits instead.
            const Result result =
                RunPelmora1(arguments, std::string(c.environment) + "XSCREENSAVER_WINDOW=0x400001 timeout 20 ");
            EXPECT_EQ(result.status, 1) << c.environment << arguments;
            EXPECT_EQ(result.output, c.line) << c.environment << arguments;
        }
    }
}

TEST(Pelmora1, HelpAndVersionPrintTheUsualText) {
    const Result help = RunPelmora1("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Usage: Pelmora1"), std::string::npos);
    const Result version = RunPelmora1("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("Pelmora1 (Glimmerdeep) ", 0), 0u);
}

// "/c" hands its process to the installation folder's Setup: its status is the program's.
TEST(Pelmora1, ConfigureModeBecomesTheInstalledSetupProgram) {
    glimmer::testing::TemporaryFolder install;
    const std::string home = "GLIMMERDEEP_HOME=" + install.path().string() + " ";
    const Result missing = RunPelmora1("/c", home);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("Setup"), std::string::npos) << missing.output;

    std::ofstream(install.path() / "Setup") << "#!/bin/sh\necho \"started as ${0##*/} with $# arguments\"\nexit 7\n";
    std::filesystem::permissions(install.path() / "Setup", std::filesystem::perms::owner_all);
    for (const char* arguments : {"/c", "/C:1234"}) {
        const Result started = RunPelmora1(arguments, home);
        EXPECT_EQ(started.status, 7) << arguments;
        EXPECT_EQ(started.output, "started as Setup with 0 arguments\n") << arguments;
    }
}

// A host restarts a saver that ends at once, so these must be plain mistakes, each said in one line.
TEST(Pelmora1, AHostConventionWithoutAWindowIdIsRefusedWithOneLineAndStatus2) {
    struct Case {
        const char* arguments;
        const char* xscreensaverWindow;
    };
    for (const Case& c : {Case{"--root", nullptr}, Case{"-root", "not-a-window"}, Case{"", "12abc"},
                          Case{"--window-id", nullptr}, Case{"-window-id 0x", nullptr}}) {
        if (c.xscreensaverWindow)
            setenv("XSCREENSAVER_WINDOW", c.xscreensaverWindow, 1);
        else
            unsetenv("XSCREENSAVER_WINDOW");
        const Result result = RunPelmora1(c.arguments);
        unsetenv("XSCREENSAVER_WINDOW");
        EXPECT_EQ(result.status, 2) << c.arguments;
        EXPECT_EQ(result.output.rfind("Pelmora1: ", 0), 0u) << c.arguments << ": " << result.output;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
}

// The watcher's command lines that need no session: refusals, and the autostart entry.
TEST(Pelmora1, AWatcherCommandLineItRefusesIsSaidInOneLineWithStatus2) {
    for (const char* arguments : {"--watch 0", "--watch -1", "--watch soon", "--watch 5 6", "--autostart",
                                  "--autostart on 0", "--autostart off 5", "--autostart maybe"}) {
        const Result result = RunPelmora1(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.output.rfind("Pelmora1: ", 0), 0u) << arguments << ": " << result.output;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
    // Without any session to watch, it says so in one line.
    glimmer::testing::TemporaryFolder runtime;
    const Result alone = RunPelmora1("--watch 1", "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_RUNTIME_DIR=" +
                                                      runtime.path().string() + " timeout 20 ");
    EXPECT_EQ(alone.status, 1) << alone.output;
    EXPECT_EQ(std::count(alone.output.begin(), alone.output.end(), '\n'), 1) << alone.output;
}

TEST(Pelmora1, AutostartOnWritesTheEntryForThisProgramAndOffRemovesIt) {
    glimmer::testing::TemporaryFolder config;
    const std::string environment = "XDG_CONFIG_HOME=" + config.path().string() + " ";
    const std::filesystem::path entry = config.path() / "autostart/glimmerdeep-watch.desktop";
    const auto text = [&entry] {
        std::ifstream file(entry);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string exec = "\nExec=\"" + std::filesystem::canonical(PELMORA1_PATH).string() + "\" --watch";

    const Result on = RunPelmora1("--autostart on 2.5", environment);
    EXPECT_EQ(on.status, 0) << on.output;
    EXPECT_NE(on.output.find(entry.string()), std::string::npos) << on.output;
    EXPECT_NE(text().find(exec + " 2.5\n"), std::string::npos) << text();

    const Result onAgain = RunPelmora1("--autostart on", environment);
    EXPECT_EQ(onAgain.status, 0) << onAgain.output;
    EXPECT_NE(text().find(exec + "\n"), std::string::npos) << text();

    const Result off = RunPelmora1("--autostart off", environment);
    EXPECT_EQ(off.status, 0) << off.output;
    EXPECT_NE(off.output.find("Removed " + entry.string()), std::string::npos) << off.output;
    EXPECT_FALSE(std::filesystem::exists(entry));
    const Result offAgain = RunPelmora1("--autostart off", environment);
    EXPECT_EQ(offAgain.status, 0) << offAgain.output;
    EXPECT_NE(offAgain.output.find("No autostart entry"), std::string::npos) << offAgain.output;
}

}  // namespace
