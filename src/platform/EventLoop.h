#pragma once

#include <functional>
#include <vector>

#include "platform/Clock.h"

namespace glimmer {

// Fires the scene's timers and its frame event at fixed rates of wall time, on one thread,
// one handler at a time: a timer never fires inside a frame event. The owner of the real
// loop calls RunDue between input polls; tests advance a manual clock and call it.
class EventLoop {
public:
    using Duration = Clock::Duration;
    using Handler = std::function<void()>;

    explicit EventLoop(const Clock& clock);

    // A repeating timer that first fires one interval after it is enabled. Returns its number.
    int AddTimer(Duration interval, bool enabled, Handler onTick);
    void EnableTimer(int timer, bool enabled);

    // The frame event, raised `perSecond` times per second.
    void SetFrameEvent(int perSecond, Handler onFrame);

    // Runs every frame event and timer tick that has come due, oldest first. A machine that
    // falls more than a tenth of a second of frame events behind drops that backlog instead of
    // piling it up: the scene then runs slower.
    void RunDue();

    // When the next frame event or timer tick is due.
    Duration NextDue() const;

    // Stops the loop: nothing more fires, and the owner of the real loop leaves it.
    void Quit() { quitting_ = true; }
    bool Quitting() const { return quitting_; }

private:
    struct Timer {
        Duration interval;
        bool enabled;
        Duration due;
        Handler onTick;
    };

    Duration FrameDue() const;

    const Clock& clock_;
    std::vector<Timer> timers_;
    Handler onFrame_;
    int framesPerSecond_ = 0;
    Duration frameOrigin_{};
    long long framesRun_ = 0;
    bool quitting_ = false;
};

}  // namespace glimmer
