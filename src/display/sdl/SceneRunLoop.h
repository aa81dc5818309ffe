#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "display/sdl/SdlDrawingControl.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace glimmer {

// Where the scene's input comes from, and how its loop waits for the next wake: SDL's events, or
// a Wayland compositor's.
class SceneInput {
public:
    virtual ~SceneInput() = default;
    // Passes the input that came since the last wake on to the scene.
    virtual void Pump() = 0;
    // Waits until `until` (on the loop's clock) at the latest; may return sooner, as when input
    // came.
    virtual void WaitUntil(Clock::Duration until) = 0;
};

// The scene's main loop: at each wake it takes the input, runs the frame events and timer ticks
// that came due and has the drawing control show the flipped picture, waking at most once per
// display refresh.
class SceneRunLoop {
public:
    // `closedKey` is the scene's key for a closed window.
    SceneRunLoop(SdlDrawingControl& drawing, EventLoop& loop, const Clock& clock, SceneInput& input,
                 std::int16_t closedKey);

    // Runs the scene until the loop quits. SIGTERM or SIGINT ends the scene at the next wake,
    // as closing its window does, and so do the windows going away (a host's window destroyed,
    // the compositor gone).
    void Run();
    // One wake of Run. Returns when the next one is due.
    Clock::Duration RunOnce();
    // `action` runs once, right after the first wake that presents a picture: for what may
    // take long and must not hold the first picture back.
    void AfterFirstPresentation(std::function<void()> action) { afterFirstPresentation_ = std::move(action); }
    // The window was closed or the program asked to end: the scene ends as by a key.
    void EndAsClosed();

private:
    SdlDrawingControl& drawing_;
    EventLoop& loop_;
    const Clock& clock_;
    SceneInput& input_;
    std::int16_t closedKey_;
    std::function<void()> afterFirstPresentation_;  // empty once it has run
};

}  // namespace glimmer
