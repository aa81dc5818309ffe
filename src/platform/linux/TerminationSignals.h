#pragma once

#include <signal.h>

namespace glimmer {

// SIGTERM and SIGINT, the way a desktop, a screen-saver host or Ctrl+C stops the program.
// While an object of this class lives, such a signal is only noted, so that the run loop that
// watches for it ends the scene in order at its next wake; a second signal ends the program at
// once, whatever it is doing. The previous handling comes back when the object goes.
class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether SIGTERM or SIGINT arrived while this object lived.
    bool Arrived() const;

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

// Blocks until SIGTERM or SIGINT arrives: for a saver in a host's window that has nothing to
// show, since a host starts a saver that ended by itself again at once.
void WaitForTerminationSignal();

}  // namespace glimmer
