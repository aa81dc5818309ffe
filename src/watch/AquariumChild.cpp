/*
 * Runs the aquarium as a child process with the argument /s and keeps its process id in pid_,
 * where 0 means there is none to watch. Ended polls without blocking, while Stop waits for the
 * exit; both reap the child.
 */
#include "watch/AquariumChild.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/StandardError.h"

namespace glimmer {

bool AquariumChild::Start() {
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        SayOnStandardError("cannot start the aquarium: ", std::strerror(errno));
        return false;
    }
    if (pid == 0) {
        // The watcher receives its signals through a descriptor, with them blocked; the aquarium
        // handles them itself.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took hold, no death signal would come; a changed parent
        // id shows this, and the child quits.
        if (::getppid() != parent) ::_exit(0);
        char* const arguments[] = {program_.data(), const_cast<char*>("/s"), nullptr};
        ::execv(program_.c_str(), arguments);
        SayOnStandardError("cannot start the aquarium: ", std::strerror(errno));
        ::_exit(127);
    }
    pid_ = pid;
    return true;
}

bool AquariumChild::Ended() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    // Once reaped, the id can be given to another process, so it is forgotten before Stop could
    // signal it.
    pid_ = 0;
    return true;
}

void AquariumChild::Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    using namespace std::chrono_literals;
    const auto until = std::chrono::steady_clock::now() + 5s;
    // Polls every 20 ms, at most about 250 times, before turning to SIGKILL.
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= until) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    pid_ = 0;
}

}  // namespace glimmer
