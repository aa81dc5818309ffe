#include "settings/IniSettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "settings/IniDocument.h"
#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

using testing::TemporaryFolder;

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs `body` in a child process and returns its exit status.
template <typename Body>
pid_t StartChild(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(0);
    }
    return child;
}

int WaitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(IniSettingsStore, AMissingKeyGivesTheFallbackAndAReadCreatesNothing) {
    TemporaryFolder folder;
    const IniSettingsStore store(folder.path() / "glimmerdeep");
    EXPECT_EQ(store.ReadSetting("Pelmora1", "Settings", "Sound", "1"), "1");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "glimmerdeep"));
}

TEST(IniSettingsStore, WhatOneProcessWritesTheNextReads) {
    TemporaryFolder folder;
    IniSettingsStore(folder.path()).WriteSetting("Pelmora1", "Settings", "Volume", "-769");
    const IniSettingsStore reader(folder.path());
    EXPECT_EQ(reader.ReadSetting("Pelmora1", "settings", "volume", "1"), "-769");
    EXPECT_EQ(FileText(folder.path() / "Pelmora1.ini"), "[Settings]\nVolume=-769\n");
}

TEST(IniSettingsStore, WritingTheTextAlreadyStoredLeavesTheFileAsItIs) {
    TemporaryFolder folder;
    IniSettingsStore store(folder.path());
    store.WriteSetting("Pelmora1", "Settings", "TunePC", "07");
    const std::filesystem::path file = folder.path() / "Pelmora1.ini";
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);

    store.WriteSetting("Pelmora1", "settings", "tunepc", "07");
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);

    store.WriteSetting("Pelmora1", "Settings", "TunePC", "7");
    EXPECT_EQ(FileText(file), "[Settings]\nTunePC=7\n");
}

TEST(IniSettingsStore, TwoProcessesWritingAtOnceLoseNothing) {
    TemporaryFolder folder;
    constexpr int kWrites = 150;
    const auto writer = [&](const char* prefix) {
        return StartChild([&folder, prefix] {
            IniSettingsStore store(folder.path());
            for (int i = 0; i < kWrites; ++i)
                store.WriteSetting("Pelmora1", "Settings", prefix + std::to_string(i), std::to_string(i));
        });
    };
    const pid_t first = writer("A");
    const pid_t second = writer("B");
    ASSERT_EQ(WaitFor(first), 0);
    ASSERT_EQ(WaitFor(second), 0);

    const IniSettingsStore store(folder.path());
    for (const char* prefix : {"A", "B"})
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(store.ReadSetting("Pelmora1", "Settings", prefix + std::to_string(i), "missing"),
                      std::to_string(i));
}

TEST(IniSettingsStore, AWriterKilledMidWriteNeverLeavesATornFile) {
    TemporaryFolder folder;
    IniSettingsStore store(folder.path());
    store.WriteSetting("Pelmora1", "Settings", "Message", "kept");
    const std::string longValue(20000, 'x');

    for (int round = 0; round < 10; ++round) {
        const pid_t child = StartChild([&] {
            IniSettingsStore own(folder.path());
            for (int i = 0;; ++i) own.WriteSetting("Pelmora1", "Fish", "Key" + std::to_string(i % 40), longValue);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
        kill(child, SIGKILL);
        WaitFor(child);

        const IniDocument document = IniDocument::Parse(FileText(store.FileOf("Pelmora1")));
        ASSERT_EQ(document.Value("Settings", "Message"), "kept") << "round " << round;
        for (int i = 0; i < 40; ++i) {
            const auto value = document.Value("Fish", "Key" + std::to_string(i));
            ASSERT_TRUE(!value || *value == longValue) << "torn value in round " << round;
        }
    }
}

TEST(IniSettingsStore, AFailedWriteKeepsTheOldFileAndSaysSoOnce) {
    TemporaryFolder folder;
    IniSettingsStore(folder.path()).WriteSetting("Pelmora1", "Settings", "Message", "kept");
    const std::string before = FileText(folder.path() / "Pelmora1.ini");

    // A file size limit makes the writes fail even for root.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = StartChild([&] {
        dup2(pipeEnds[1], STDERR_FILENO);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        IniSettingsStore store(folder.path());
        store.WriteSetting("Pelmora1", "Settings", "Message", std::string(500, 'y'));
        store.WriteSetting("Pelmora1", "Settings", "Sound", std::string(500, 'z'));
    });
    close(pipeEnds[1]);
    std::string errors;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) errors.append(buffer, n);
    close(pipeEnds[0]);
    ASSERT_EQ(WaitFor(child), 0);

    EXPECT_EQ(FileText(folder.path() / "Pelmora1.ini"), before);
    EXPECT_NE(errors.find("settings not saved"), std::string::npos) << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line expected:\n" << errors;
    // No temporary file is left behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.path().extension() != ".lock";
    EXPECT_EQ(files, 1);
}

TEST(IniSettingsStore, AStoreThatCannotBeReachedGivesFallbacksAndNeverThrows) {
    TemporaryFolder folder;
    const std::filesystem::path notAFolder = folder.path() / "plain-file";
    std::ofstream(notAFolder) << "not a folder";
    IniSettingsStore store(notAFolder);
    ::testing::internal::CaptureStderr();
    store.WriteSetting("Pelmora1", "Settings", "Sound", "0");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("settings not saved"), std::string::npos);
    EXPECT_EQ(store.ReadSetting("Pelmora1", "Settings", "Sound", "1"), "1");

    // A folder where the settings file should be: unreadable, so nothing is written over it.
    std::filesystem::create_directory(folder.path() / "Pelmora1.ini");
    IniSettingsStore blocked(folder.path());
    ::testing::internal::CaptureStderr();
    blocked.WriteSetting("Pelmora1", "Settings", "Sound", "0");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(blocked.ReadSetting("Pelmora1", "Settings", "Sound", "1"), "1");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Pelmora1.ini"));
}

TEST(IniSettingsStore, TheDefaultFolderFollowsXdgConfigHome) {
    // Runs in a child so that the test process keeps its own environment.
    const pid_t child = StartChild([] {
        setenv("XDG_CONFIG_HOME", "/tmp/config-home", 1);
        if (IniSettingsStore::DefaultFolder() != "/tmp/config-home/glimmerdeep") _exit(1);
        setenv("XDG_CONFIG_HOME", "", 1);  // empty or relative: not to be used
        setenv("HOME", "/home/someone", 1);
        if (IniSettingsStore::DefaultFolder() != "/home/someone/.config/glimmerdeep") _exit(2);
    });
    EXPECT_EQ(WaitFor(child), 0);
}

}  // namespace
}  // namespace glimmer
