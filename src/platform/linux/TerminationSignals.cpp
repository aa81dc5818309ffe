#include "platform/linux/TerminationSignals.h"

namespace glimmer {

namespace {

volatile sig_atomic_t arrived = 0;

void NoteSignal(int signal) {
    if (arrived) {
        // Asked twice: the loop has not ended the scene, so the system ends the program.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    }
    arrived = 1;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    arrived = 0;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted sleeps and reads carry on; the loop looks at the flag at every wake.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

TerminationSignals::~TerminationSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

bool TerminationSignals::Arrived() const { return arrived != 0; }

void WaitForTerminationSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace glimmer
