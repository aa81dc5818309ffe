/*
 * Exercises IniSettingsStore against real files, locks, links and processes in temporary folders.
 * A write is expected to take a lock, put the new text in a temporary file and replace the
 * settings file with it, so readers see the old text or the new one. Child processes stand for
 * other programs that write, die or hold the lock at the same time, and pipes keep them in step
 * with the test. Failures have to come back to the caller, be reported once per store and leave
 * the old file untouched.
 */
#include "settings/IniSettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/StandardError.h"
#include "settings/IniDocument.h"
#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

// How long the stores of these tests wait for a lock: the scene's wait, and one that outlasts
// any other writer's turn on a loaded machine for the tests of writers at work together.
constexpr std::chrono::milliseconds kWait(100);
constexpr std::chrono::milliseconds kPatientWait(30000);

// A missing file gives an empty string, so a comparison with expected text fails instead of
// throwing.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs `body` in a child process and returns its exit status.
template <typename Body>
pid_t StartChild(Body body) {
    // The parent gets the child's process id at once and has to pass it to WaitFor to learn how
    // the child ended and to reap it.
    const pid_t child = fork();
    if (child == 0) {
        body();
        // Leaving by _exit keeps the child from returning into the test and running the rest of
        // the suite a second time, and from flushing output buffers copied from the parent.
        _exit(0);
    }
    return child;
}

// Gives the raw wait status, not the exit code. It is 0 just when the child left with code 0; on
// Linux _exit(1) shows as 256 and a death by SIGKILL as 9.
int WaitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// What `body` said on standard error.
template <typename Body>
std::string StandardErrorOf(Body body) {
    ::testing::internal::CaptureStderr();
    body();
    return ::testing::internal::GetCapturedStderr();
}

// Counts line ends, so text after the last line break does not count as a line.
long LineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST(IniSettingsStore, AMissingKeyGivesTheFallbackAndAReadCreatesNothing) {
    TemporaryFolder folder;
    // The folder named here does not exist yet, and a read must not create it.
    const IniSettingsStore store(folder.path() / "glimmerdeep", kWait, SayLine);
    EXPECT_EQ(store.ReadSetting("Pelmora1", "Settings", "Sound", "1"), "1");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "glimmerdeep"));
}

TEST(IniSettingsStore, WhatOneProcessWritesTheNextReads) {
    TemporaryFolder folder;
    IniSettingsStore(folder.path(), kWait, SayLine).WriteSetting("Pelmora1", "Settings", "Volume", "-769");
    const IniSettingsStore reader(folder.path(), kWait, SayLine);
    EXPECT_EQ(reader.ReadSetting("Pelmora1", "settings", "volume", "1"), "-769");
    // The file is named after the application, and the section and key keep the spelling of the
    // write, not that of the read in other case.
    EXPECT_EQ(FileText(folder.path() / "Pelmora1.ini"), "[Settings]\nVolume=-769\n");
}

TEST(IniSettingsStore, ASnapshotReadsTheFileOnceAndKeepsWhatItRead) {
    TemporaryFolder folder;
    IniSettingsStore store(folder.path(), kWait, SayLine);
    store.WriteSetting("Pelmora1", "Settings", "Volume", "-769");
    const std::unique_ptr<const SettingsReader> snapshot = store.Snapshot("Pelmora1");
    // The file is removed and then written anew with another value, so a snapshot that went back
    // to the disk would answer -1200 or the fallback.
    std::filesystem::remove(folder.path() / "Pelmora1.ini");
    store.WriteSetting("Pelmora1", "Settings", "Volume", "-1200");

    EXPECT_EQ(snapshot->ReadSetting("pelmora1", "settings", "VOLUME", "1"), "-769");
    EXPECT_EQ(snapshot->ReadSetting("Pelmora1", "Settings", "Sound", "1"), "1");
    // A snapshot taken for Pelmora1 knows nothing of other applications and answers with the
    // fallback.
    EXPECT_EQ(snapshot->ReadSetting("Setup", "Settings", "Volume", "none"), "none");
    EXPECT_EQ(store.Snapshot("Pelmora1")->ReadSetting("Pelmora1", "Settings", "Volume", "1"), "-1200");
}

TEST(IniSettingsStore, WritingTheTextAlreadyStoredLeavesTheFileAsItIs) {
    TemporaryFolder folder;
    IniSettingsStore store(folder.path(), kWait, SayLine);
    store.WriteSetting("Pelmora1", "Settings", "TunePC", "07");
    const std::filesystem::path file = folder.path() / "Pelmora1.ini";
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);

    store.WriteSetting("Pelmora1", "settings", "tunepc", "07");
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    // A write that replaces the file gives it a new inode number, so the same number shows that
    // nothing was replaced, even though the names came in another case.
    EXPECT_EQ(after.st_ino, before.st_ino);

    // The comparison is by text and not by number: "07" and "7" are equal as integers, yet this
    // has to be written.
    store.WriteSetting("Pelmora1", "Settings", "TunePC", "7");
    EXPECT_EQ(FileText(file), "[Settings]\nTunePC=7\n");
}

TEST(IniSettingsStore, TwoProcessesWritingAtOnceLoseNothing) {
    TemporaryFolder folder;
    constexpr int kWrites = 150;
    // Each writer uses keys of its own, A0 to A149 and B0 to B149. If one read the file before the
    // other's change and wrote it back after, some of the 300 keys would be gone.
    const auto writer = [&](const char* prefix) {
        return StartChild([&folder, prefix] {
            // The long wait matters: with the short one a writer could give up on the lock on a
            // busy machine and lose a key for a reason this test is not about.
            IniSettingsStore store(folder.path(), kPatientWait, SayLine);
            for (int i = 0; i < kWrites; ++i)
                store.WriteSetting("Pelmora1", "Settings", prefix + std::to_string(i), std::to_string(i));
        });
    };
    const pid_t first = writer("A");
    const pid_t second = writer("B");
    ASSERT_EQ(WaitFor(first), 0);
    ASSERT_EQ(WaitFor(second), 0);

    const IniSettingsStore store(folder.path(), kWait, SayLine);
    for (const char* prefix : {"A", "B"})
        for (int i = 0; i < kWrites; ++i)
            EXPECT_EQ(store.ReadSetting("Pelmora1", "Settings", prefix + std::to_string(i), "missing"),
                      std::to_string(i));
}

TEST(IniSettingsStore, AWriterKilledMidWriteNeverLeavesATornFile) {
    TemporaryFolder folder;
    IniSettingsStore store(folder.path(), kWait, SayLine);
    // This value is written before any child starts, and each rewrite of the file has to carry it
    // along, so its absence would betray a cut or emptied file.
    store.WriteSetting("Pelmora1", "Settings", "Message", "kept");
    const std::string longValue(20000, 'x');

    for (int round = 0; round < 10; ++round) {
        const pid_t child = StartChild([&] {
            IniSettingsStore own(folder.path(), kPatientWait, SayLine);
            // The loop has no end, so the child is still writing when it is killed. Reusing 40
            // keys of 20000 characters keeps the file near 800,000 bytes, large enough to take
            // time to write but under the 1 MB that the store will read.
            for (int i = 0;; ++i) own.WriteSetting("Pelmora1", "Fish", "Key" + std::to_string(i % 40), longValue);
        });
        // The delay grows from 20 to 83 milliseconds over the rounds, so the kills fall at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
        kill(child, SIGKILL);
        // Waiting for the child's end before reading makes sure that no write of it is still under
        // way.
        WaitFor(child);

        const IniDocument document = IniDocument::Parse(FileText(store.FileOf("Pelmora1")));
        ASSERT_EQ(document.Value("Settings", "Message"), "kept") << "round " << round;
        for (int i = 0; i < 40; ++i) {
            // A key may be missing if the child died before reaching it, but a key that is there
            // must have its whole value.
            const auto value = document.Value("Fish", "Key" + std::to_string(i));
            ASSERT_TRUE(!value || *value == longValue) << "torn value in round " << round;
        }
    }
}

TEST(IniSettingsStore, AFailedWriteKeepsTheOldFileAndSaysSoOnce) {
    TemporaryFolder folder;
    IniSettingsStore(folder.path(), kWait, SayLine).WriteSetting("Pelmora1", "Settings", "Message", "kept");
    const std::string before = FileText(folder.path() / "Pelmora1.ini");

    // A file size limit makes the writes fail even for root.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = StartChild([&] {
        // The child's standard error goes into the pipe so that the parent can read the report.
        // The size limit set below applies to files and does not stop writes to a pipe.
        dup2(pipeEnds[1], STDERR_FILENO);
        signal(SIGXFSZ, SIG_DFL);  // the store itself keeps the limit from killing the program
        // With 64 bytes allowed, neither the value of 500 characters nor the second one fits in a
        // file.
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        IniSettingsStore store(folder.path(), kWait, SayLine);
        store.WriteSetting("Pelmora1", "Settings", "Message", std::string(500, 'y'));
        store.WriteSetting("Pelmora1", "Settings", "Sound", std::string(500, 'z'));
    });
    // The parent has to close its own copy of the writing end, or the read loop below would never
    // see the end of the data.
    close(pipeEnds[1]);
    std::string errors;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) errors.append(buffer, n);
    close(pipeEnds[0]);
    // A status of 0 also shows that the size limit signal did not kill the child.
    ASSERT_EQ(WaitFor(child), 0);

    EXPECT_EQ(FileText(folder.path() / "Pelmora1.ini"), before);
    EXPECT_NE(errors.find("settings not saved"), std::string::npos) << errors;
    // The first line break has to be the last character, so two failed writes by one store
    // produced a single line.
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line expected:\n" << errors;
    // No temporary file is left behind.
    int files = 0;
    // The lock file may stay, so it is not counted; what remains has to be the settings file
    // alone.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.path().extension() != ".lock";
    EXPECT_EQ(files, 1);
}

TEST(IniSettingsStore, AStoreThatCannotBeReachedGivesFallbacksAndNeverThrows) {
    TemporaryFolder folder;
    const std::filesystem::path notAFolder = folder.path() / "plain-file";
    // A plain file stands where the store expects its folder, which makes the failure independent
    // of permissions and so works for root too.
    std::ofstream(notAFolder) << "not a folder";
    IniSettingsStore store(notAFolder, kWait, SayLine);
    ::testing::internal::CaptureStderr();
    store.WriteSetting("Pelmora1", "Settings", "Sound", "0");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("settings not saved"), std::string::npos);
    EXPECT_EQ(store.ReadSetting("Pelmora1", "Settings", "Sound", "1"), "1");

    // A folder where the settings file should be: unreadable, so nothing is written over it.
    std::filesystem::create_directory(folder.path() / "Pelmora1.ini");
    IniSettingsStore blocked(folder.path(), kWait, SayLine);
    ::testing::internal::CaptureStderr();
    blocked.WriteSetting("Pelmora1", "Settings", "Sound", "0");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(blocked.ReadSetting("Pelmora1", "Settings", "Sound", "1"), "1");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Pelmora1.ini"));
}

TEST(IniSettingsStore, AFailureGoesOnceAsOneLineToTheReporterGivenAndNowhereWithoutOne) {
    TemporaryFolder folder;
    const fs::path notAFolder = folder.path() / "plain-file";
    std::ofstream(notAFolder) << "not a folder";
    std::vector<std::string> lines;
    // The line arrives as a string_view, so it is copied into a string that outlives the call.
    IniSettingsStore store(notAFolder, kWait, [&lines](std::string_view line) { lines.emplace_back(line); });
    const WriteFailure failure = store.WriteSetting("Pelmora1", "Settings", "Sound", "0");
    store.WriteSetting("Pelmora1", "Settings", "Volume", "0");
    // This has to stop the test on an empty result, because the next line dereferences it.
    ASSERT_TRUE(failure);
    EXPECT_EQ(lines, std::vector<std::string>{"settings not saved: " + *failure});

    // Without a reporter the failure is still returned to the caller, but nothing may reach
    // standard error.
    IniSettingsStore silent(notAFolder, kWait);
    EXPECT_EQ(StandardErrorOf([&] { EXPECT_TRUE(silent.WriteSetting("Pelmora1", "Settings", "Sound", "0")); }), "");
}

TEST(IniSettingsStore, TheDefaultFolderFollowsXdgConfigHome) {
    // Runs in a child so that the test process keeps its own environment.
    const pid_t child = StartChild([] {
        setenv("XDG_CONFIG_HOME", "/tmp/config-home", 1);
        // The exit code says which of the two checks failed: 1 for the configured folder, 2 for
        // the one under the home folder.
        if (IniSettingsStore::DefaultFolder() != "/tmp/config-home/glimmerdeep") _exit(1);
        setenv("XDG_CONFIG_HOME", "", 1);  // empty or relative: not to be used
        setenv("HOME", "/home/someone", 1);
        if (IniSettingsStore::DefaultFolder() != "/home/someone/.config/glimmerdeep") _exit(2);
    });
    EXPECT_EQ(WaitFor(child), 0);
}

TEST(IniSettingsStore, AWriteGivesUpOnALockHeldByAnotherProcessAndLeavesTheFileAlone) {
    TemporaryFolder folder;
    IniSettingsStore store(folder.path(), kWait, SayLine);
    store.WriteSetting("Pelmora1", "Settings", "Message", "kept");
    const std::string before = FileText(store.FileOf("Pelmora1"));

    // The child holds the lock until the parent closes its end of `release`.
    int held[2], release[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(release), 0);
    const std::string lockPath = store.FileOf("Pelmora1").string() + ".lock";
    const pid_t child = StartChild([&] {
        // The child inherits this writing end too. If it kept it open, its read below would never
        // see the pipe close and it would hold the lock for good.
        close(release[1]);
        // The file is opened without being created, which relies on the parent's first write
        // having left the lock file behind.
        const int lock = open(lockPath.c_str(), O_RDWR);
        if (lock < 0 || flock(lock, LOCK_EX) != 0) _exit(1);
        if (write(held[1], "x", 1) != 1) _exit(2);
        char c;
        (void)!read(release[0], &c, 1);
    });
    close(release[0]);
    char c;
    // The byte arrives after the child has the lock. Without this wait the parent could write
    // first and succeed.
    ASSERT_EQ(read(held[0], &c, 1), 1);

    // The text already stored needs no lock, so it never waits.
    EXPECT_EQ(StandardErrorOf(
                  [&] { EXPECT_EQ(store.WriteSetting("Pelmora1", "settings", "message", "kept"), std::nullopt); }),
              "");
    const std::string said = StandardErrorOf([&] {
        // The caller learns why, as said on standard error.
        EXPECT_EQ(store.WriteSetting("Pelmora1", "Settings", "Message", "lost"), "another program holds " + lockPath);
        // The second failure returns its reason as well, although the report is made once; the
        // count below checks that.
        EXPECT_EQ(store.WriteSetting("Pelmora1", "Settings", "Sound", "0"), "another program holds " + lockPath);
    });
    EXPECT_EQ(FileText(store.FileOf("Pelmora1")), before);
    EXPECT_NE(said.find("another program holds " + lockPath), std::string::npos) << said;
    EXPECT_EQ(LineCount(said), 1) << said;

    close(release[1]);
    // The end of the child releases the lock, so waiting for it comes before the next write. That
    // write uses the same store, showing that an earlier failure does not stop later saves.
    ASSERT_EQ(WaitFor(child), 0);
    EXPECT_EQ(store.WriteSetting("Pelmora1", "Settings", "Message", "saved once the lock is free"), std::nullopt);
    EXPECT_EQ(store.ReadSetting("Pelmora1", "Settings", "Message", ""), "saved once the lock is free");
}

TEST(IniSettingsStore, OnlyARegularFileOfAtMost1MBIsReadAndNothingElseIsOpenedOrWrittenOver) {
    // These are paths where a plain open or read could go wrong: opening a FIFO can block until
    // another process opens its other end, and /dev/zero never ends. Each case is made odd before
    // the store first touches it.
    const struct {
        const char* name;
        const char* suffix;  // of the file that is made odd: the settings file or its lock
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"the settings file a FIFO", "", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"the lock file a FIFO", ".lock", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero", "", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", "", [](const fs::path& p) { fs::create_directory(p); }},
        {"a file over 1 MB", "",
         [](const fs::path& p) {
             // The file starts with a valid Sound=0, so a store that read it would answer "0" and
             // not the fallback. The 19 bytes of that start push it past the limit.
             std::ofstream(p) << "[Settings]\nSound=0\n" << std::string(IniSettingsStore::kLargestFile, ';');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        IniSettingsStore store(folder.path(), kWait, SayLine);
        const fs::path odd = store.FileOf("Pelmora1").string() + c.suffix;
        c.make(odd);
        // symlink_status looks at the link itself, so the /dev/zero case notices if the link is
        // replaced by a file.
        const fs::file_status before = fs::symlink_status(odd);
        const std::uintmax_t sizeBefore = fs::is_regular_file(before) ? fs::file_size(odd) : 0;

        const std::string said = StandardErrorOf([&] {
            // Two rounds of failing writes and reads go through one store, and still a single line
            // is expected, naming the odd path.
            for (int i = 0; i < 2; ++i) {
                store.WriteSetting("Pelmora1", "Settings", "Sound", "1");
                EXPECT_EQ(store.ReadSetting("Pelmora1", "Settings", "Sound", "fallback"), "fallback");
            }
        });
        EXPECT_EQ(fs::symlink_status(odd).type(), before.type());
        if (fs::is_regular_file(before)) {
            EXPECT_EQ(fs::file_size(odd), sizeBefore);
        }
        EXPECT_EQ(LineCount(said), 1) << said;
        EXPECT_NE(said.find(odd.string()), std::string::npos) << said;
    }
}

TEST(IniSettingsStore, AWriteGoesThroughLinksToTheirTargetAndKeepsTheLinks) {
    // Each case makes the settings file a link and says which file should take the write.
    const struct {
        const char* name;
        // Sets up the links and returns the file at their end, which is where the write should
        // arrive.
        std::function<fs::path(const fs::path& settings, const fs::path& elsewhere)> make;
        bool written;
    } cases[] = {
        {"a link to a file",
         [](const fs::path& settings, const fs::path& elsewhere) {
             std::ofstream(elsewhere / "mine.ini") << "; mine\n[Settings]\nMessage=mine\n";
             // A relative target counts from the folder of the link, here config, hence the step
             // up.
             fs::create_symlink("../elsewhere/mine.ini", settings);
             return elsewhere / "mine.ini";
         },
         true},
        {"a link to a link to a file",
         [](const fs::path& settings, const fs::path& elsewhere) {
             std::ofstream(elsewhere / "mine.ini") << "; mine\n[Settings]\nMessage=mine\n";
             fs::create_symlink("mine.ini", elsewhere / "link.ini");
             fs::create_symlink(elsewhere / "link.ini", settings);
             return elsewhere / "mine.ini";
         },
         true},
        {"a link to nothing in a folder that exists",
         [](const fs::path& settings, const fs::path& elsewhere) {
             // The target does not exist yet, but its folder does, so the write can create it.
             fs::create_symlink(elsewhere / "new.ini", settings);
             return elsewhere / "new.ini";
         },
         true},
        {"a link to nothing in a missing folder",
         [](const fs::path& settings, const fs::path& elsewhere) {
             // The folder of this target is missing and must not be created; the write fails with
             // one line instead.
             fs::create_symlink(elsewhere / "missing" / "new.ini", settings);
             return elsewhere / "missing" / "new.ini";
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        fs::create_directory(folder.path() / "config");
        fs::create_directory(folder.path() / "elsewhere");
        IniSettingsStore store(folder.path() / "config", kWait, SayLine);
        const fs::path settings = store.FileOf("Pelmora1");
        const fs::path target = c.make(settings, folder.path() / "elsewhere");

        const std::string said = StandardErrorOf([&] { store.WriteSetting("Pelmora1", "Settings", "Sound", "0"); });
        // Replacing the file at the link's own path would turn the link into a plain file, and the
        // user's real file would stop receiving changes.
        EXPECT_TRUE(fs::is_symlink(settings));
        EXPECT_EQ(fs::exists(target), c.written);
        if (c.written) {
            EXPECT_EQ(said, "");
            EXPECT_EQ(store.ReadSetting("Pelmora1", "Settings", "Sound", ""), "0");
            EXPECT_EQ(IniDocument::Parse(FileText(target)).Value("Settings", "Sound"), "0");
        } else {
            EXPECT_EQ(LineCount(said), 1) << said;
        }
        // Nothing but the lock beside the link, nothing but the target beside the target.
        for (const auto& entry : fs::directory_iterator(folder.path() / "config"))
            EXPECT_TRUE(entry.path() == settings || entry.path().extension() == ".lock") << entry.path();
        for (const auto& entry : fs::directory_iterator(folder.path() / "elsewhere"))
            EXPECT_EQ(entry.path().string().find(".new-"), std::string::npos) << entry.path();
    }
}

TEST(IniSettingsStore, AWriteRemovesItsOwnTemporaryFilesLeftFromOverAMinuteAgo) {
    TemporaryFolder folder;
    IniSettingsStore store(folder.path(), kWait, SayLine);
    store.WriteSetting("Pelmora1", "Settings", "Sound", "1");
    const auto now = fs::file_time_type::clock::now();
    // The name and the age both decide: a leftover has to match this settings file and the full
    // pattern after ".new-", and be old enough that no writer is likely to be using it.
    const struct {
        const char* name;
        bool old;
        bool removed;
    } files[] = {
        {".Pelmora1.ini.new-Ab12Cd", true, true},    // a killed writer's
        {".Pelmora1.ini.new-Zz99Yy", false, false},  // perhaps another writer's, still at work
        {"Pelmora1.ini.backup", true, false},        // a person's own copy
        {".Pelmora1.ini.new-Ab1", true, false},     {".Other.ini.new-Ab12Cd", true, false},
    };
    for (const auto& f : files) {
        std::ofstream(folder.path() / f.name) << "[Settings]\n";
        // The time is set back two minutes, past the limit of one, so the test need not wait.
        if (f.old) fs::last_write_time(folder.path() / f.name, now - std::chrono::minutes(2));
    }
    // The value has to differ from the "1" stored above, because a write of the same text leaves
    // everything as it is.
    store.WriteSetting("Pelmora1", "Settings", "Sound", "0");
    for (const auto& f : files) EXPECT_EQ(fs::exists(folder.path() / f.name), !f.removed) << f.name;
}

}  // namespace
}  // namespace glimmer
