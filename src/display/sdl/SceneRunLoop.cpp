#include "display/sdl/SceneRunLoop.h"

#include <algorithm>

#include "platform/linux/TerminationSignals.h"

namespace glimmer {

namespace {
// The loop wakes at least this often, so that a termination signal is seen soon whatever is due.
constexpr Clock::Duration kLongestSleep = std::chrono::milliseconds(100);
}  // namespace

SceneRunLoop::SceneRunLoop(SdlDrawingControl& drawing, EventLoop& loop, const Clock& clock, SceneInput& input,
                           std::int16_t closedKey)
    : drawing_(drawing), loop_(loop), clock_(clock), input_(input), closedKey_(closedKey) {}

void SceneRunLoop::Run() {
    const TerminationSignals termination;
    while (!loop_.Quitting()) {
        // Asked to end by a signal: the scene ends as when its window is closed.
        if (termination.Arrived()) EndAsClosed();
        if (loop_.Quitting()) break;
        const Clock::Duration wake = RunOnce();
        const Clock::Duration until = std::min(wake, clock_.Now() + kLongestSleep);
        while (!loop_.Quitting() && !termination.Arrived() && clock_.Now() < until) input_.WaitUntil(until);
    }
}

Clock::Duration SceneRunLoop::RunOnce() {
    const Clock::Duration woke = clock_.Now();
    input_.Pump();
    // Nobody can see the scene any more: it ends as when its window is closed.
    if (!loop_.Quitting() && !drawing_.FollowWindows()) EndAsClosed();
    if (!loop_.Quitting()) loop_.RunDue();
    // Flips since the last wake are merged into one picture.
    if (!loop_.Quitting() && drawing_.PresentFlipped() && afterFirstPresentation_)
        std::exchange(afterFirstPresentation_, nullptr)();
    // The frame events that come due meanwhile run together at the next refresh.
    return std::max(woke + drawing_.RefreshPeriod(), loop_.NextDue());
}

void SceneRunLoop::EndAsClosed() {
    if (DrawingEvents* handler = drawing_.EventHandler())
        handler->KeyPressed(closedKey_);
    else
        loop_.Quit();
}

}  // namespace glimmer
