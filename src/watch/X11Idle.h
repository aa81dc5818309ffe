#pragma once

#include <chrono>

#include "watch/IdleSource.h"

struct _XDisplay;

namespace glimmer {

// Idleness from the X server's MIT-SCREEN-SAVER extension, which counts the time since the last
// input. It is asked sparingly: while the user is active, once when the idle time could first
// have passed; while idle, once a second for the input that ends it.
class X11Idle final : public IdleSource {
public:
    // On `display`, which the caller keeps open while this lives.
    X11Idle(_XDisplay* display, std::chrono::milliseconds idleTime, IdleEvents events);

    // Whether the server offers the extension.
    static bool Offered(_XDisplay* display);

    int Descriptor() const override;
    short PrepareWait() override;
    int Timeout() const override;
    bool Dispatch(short revents) override;
    void SimulateActivity() override;

private:
    using Clock = std::chrono::steady_clock;
    // Asks the server for the idle time, tells what changed, and sets the next time to ask.
    void Ask();

    _XDisplay* display_;
    std::chrono::milliseconds idleTime_;
    IdleEvents events_;
    bool idle_ = false;
    std::chrono::milliseconds lastIdle_{};
    Clock::time_point nextQuestion_ = Clock::now();
};

}  // namespace glimmer
