/*
 * Puts a HostedSettingsStore over a user's IniSettingsStore in a temporary folder and checks which
 * writes stay in memory and which reach the file. Reads prefer a kept value and otherwise fall
 * through to the user's store. A "True" for a notice is the write that goes through, and a later
 * "0" must not hide it. Each test looks through both stores, or at the file's text, to tell the
 * two layers apart.
 */
#include "settings/HostedSettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/SettingsTable.h"
#include "settings/IniSettingsStore.h"
#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

using testing::TemporaryFolder;

// A file that cannot be opened gives an empty string, not an error.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HostedSettingsStore, TheFirstRunValuesAreReadBackButLeaveTheUsersFileAsItWas) {
    TemporaryFolder folder;
    IniSettingsStore user(folder.path(), std::chrono::milliseconds(100));
    user.WriteSetting("Pelmora1", "Settings", "Message", "Hello");
    const std::string before = FileText(user.FileOf("Pelmora1"));

    HostedSettingsStore hosted(user);
    for (const SettingKey& entry : FirstRunValues())
        hosted.WriteSetting("Pelmora1", entry.section, entry.key, entry.firstRunValue);
    // The fallback is empty, so "2" can only have come from the value just written.
    EXPECT_EQ(hosted.ReadSetting("Pelmora1", "Settings", "SetReg", ""), "2");
    EXPECT_EQ(hosted.ReadSetting("PELMORA1", "settings", "message", ""), kMessageSetting.firstRunValue);
    EXPECT_EQ(FileText(user.FileOf("Pelmora1")), before);
}

TEST(HostedSettingsStore, ANoticeSeenIsWrittenAndTheFirstRunValuesDoNotHideIt) {
    TemporaryFolder folder;
    IniSettingsStore user(folder.path(), std::chrono::milliseconds(100));
    HostedSettingsStore first(user);
    first.WriteSetting("Pelmora1", "Artifact", "TuneSS", "0");
    // Not even an empty settings file may appear for a value that is kept in memory.
    EXPECT_FALSE(std::filesystem::exists(user.FileOf("Pelmora1")));
    first.WriteSetting("Pelmora1", "Artifact", "TuneSS", "True");
    EXPECT_EQ(user.ReadSetting("Pelmora1", "Artifact", "TuneSS", ""), "True");

    // The next saver a host starts writes the first-run values again, in memory.
    HostedSettingsStore next(user);
    next.WriteSetting("Pelmora1", "Artifact", "TuneSS", "0");
    next.WriteSetting("Pelmora1", "artifact", "runmon", "True");
    // The second store was given "0" after the user's file already held "True", and the stored
    // "True" has to win.
    EXPECT_EQ(next.ReadSetting("Pelmora1", "Artifact", "TuneSS", ""), "True");
    EXPECT_EQ(user.ReadSetting("Pelmora1", "Artifact", "RunMon", ""), "True");
}

TEST(HostedSettingsStore, ASnapshotShowsTheKeptValuesOverTheUsersSettings) {
    TemporaryFolder folder;
    IniSettingsStore user(folder.path(), std::chrono::milliseconds(100));
    user.WriteSetting("Pelmora1", "Settings", "Message", "Hello");
    user.WriteSetting("Pelmora1", "Settings", "Volume", "-1200");
    HostedSettingsStore hosted(user);
    hosted.WriteSetting("Pelmora1", "Settings", "Message", "Message Goes Here");
    // This goes to another application name, "Setup", so it must neither replace the -1200 of
    // Pelmora1 nor show up in its snapshot, which answers "none" below.
    hosted.WriteSetting("Setup", "Settings", "Volume", "0");

    const std::unique_ptr<const SettingsReader> snapshot = hosted.Snapshot("Pelmora1");
    EXPECT_EQ(snapshot->ReadSetting("Pelmora1", "settings", "MESSAGE", ""), "Message Goes Here");
    EXPECT_EQ(snapshot->ReadSetting("Pelmora1", "Settings", "Volume", ""), "-1200");
    EXPECT_EQ(snapshot->ReadSetting("Setup", "Settings", "Volume", "none"), "none");
}

}  // namespace
}  // namespace glimmer
