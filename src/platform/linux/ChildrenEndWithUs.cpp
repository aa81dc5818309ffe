#include "platform/linux/ChildrenEndWithUs.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>

namespace glimmer {

namespace {

std::atomic<bool> tied{false};
std::atomic<pid_t> parent{0};

// Runs in every child forked by this process, before fork returns there.
void TieToParent() {
    if (!tied) return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that ended before the line above sends nothing: the child ends by itself.
    if (::getppid() != parent) ::_exit(1);
}

}  // namespace

ChildrenEndWithUs::ChildrenEndWithUs() {
    static std::once_flag registered;
    std::call_once(registered, [] { ::pthread_atfork(nullptr, nullptr, TieToParent); });
    parent = ::getpid();
    tied = true;
}

ChildrenEndWithUs::~ChildrenEndWithUs() { tied = false; }

}  // namespace glimmer
