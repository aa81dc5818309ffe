/*
 * Tests InstanceLock across real processes, since what it reports is whether another process has
 * joined. Each Member forks a child that takes the lock, sends its finding back through a pipe and
 * holds the lock until the Member's destructor kills it. The tests then take locks of their own in
 * the parent, or let two children race.
 */
#include "platform/linux/InstanceLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

// A process of its own that joins, tells the parent what it found through a pipe, and stays
// counted until it is killed.
struct Member {
    Member(const fs::path& folder, int startSignal = -1) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        pid = fork();
        if (pid == 0) {
            close(ends[0]);
            if (startSignal >= 0) {
                char c;
                (void)!read(startSignal, &c, 1);  // waits for the starting shot
            }
            InstanceLock lock(folder, "Pelmora1");
            const char found = lock.OthersRunning() ? 'y' : 'n';
            (void)!write(ends[1], &found, 1);
            // Keeps the lock object alive, and with it the child's membership.
            pause();
            _exit(0);
        }
        // Without this copy of the write end, a child that dies early gives the reader an end of
        // file instead of a wait without end.
        close(ends[1]);
        answer = ends[0];
    }
    // Whether it found another member running when it joined.
    bool FoundOthers() {
        char found = '?';
        EXPECT_EQ(read(answer, &found, 1), 1);
        return found == 'y';
    }
    ~Member() {
        // SIGKILL runs no destructors, so the lock is left as a crash leaves it. Waiting for the
        // child makes sure it is gone before the test goes on.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(answer);
    }
    pid_t pid;
    int answer;
};

TEST(InstanceLock, ALaterStartSeesTheRunningOneAndACrashedOneBlocksNothing) {
    TemporaryFolder folder;
    const fs::path locks = folder.path() / "locks";
    {
        Member first(locks);
        EXPECT_FALSE(first.FoundOthers());
        InstanceLock second(locks, "Pelmora1");
        EXPECT_TRUE(second.OthersRunning());
        InstanceLock otherProgram(locks, "Help");
        EXPECT_FALSE(otherProgram.OthersRunning());
    }  // the first is killed with SIGKILL here
    InstanceLock next(locks, "Pelmora1");
    EXPECT_FALSE(next.OthersRunning());
    EXPECT_FALSE(next.OthersRunning()) << "a process joins once and stays alone";
}

TEST(InstanceLock, OfTwoSimultaneousStartsExactlyOneSeesTheOther) {
    TemporaryFolder folder;
    for (int round = 0; round < 50; ++round) {
        int shot[2];
        ASSERT_EQ(pipe(shot), 0);
        // Each child reads one byte from the shared pipe, so the two bytes of "go" release both.
        Member a(folder.path(), shot[0]);
        Member b(folder.path(), shot[0]);
        ASSERT_EQ(write(shot[1], "go", 2), 2);  // both start at the same moment
        close(shot[0]);
        close(shot[1]);
        // Reading both answers keeps both children alive until each has looked. They are killed at
        // the end of the round, so the next one starts with nobody counted.
        EXPECT_NE(a.FoundOthers(), b.FoundOthers()) << "round " << round;
    }
}

TEST(InstanceLock, AFolderOthersCanReachIsNotTrustedAndTheProgramRuns) {
    TemporaryFolder folder;
    const fs::path shared = folder.path() / "shared";
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    // mkdir's mode is cut by the umask, for example 0777 to 0755 under 022; chmod is not.
    ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
    Member running(shared);
    ::testing::internal::CaptureStderr();
    InstanceLock lock(shared, "Pelmora1");
    EXPECT_FALSE(lock.OthersRunning());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not a private folder"), std::string::npos) << said;
    // Waits until the child has answered; what it found does not matter here.
    running.FoundOthers();
}

}  // namespace
}  // namespace glimmer
