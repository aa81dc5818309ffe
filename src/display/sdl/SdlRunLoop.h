#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <utility>

#include "display/sdl/SdlDrawingControl.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace glimmer {

// The scene's main loop on SDL: pumps the input into the scene's events, runs the frame
// events and timer ticks that came due, and has the drawing control show the flipped
// picture, waking at most once per display refresh.
class SdlRunLoop {
public:
    SdlRunLoop(SdlDrawingControl& drawing, EventLoop& loop, const Clock& clock);

    // Runs the scene until the loop quits. SIGTERM or SIGINT ends the scene at the next wake,
    // as closing its window does, and so do the windows going away (a host's window destroyed).
    void Run();
    // One wake of Run. Returns when the next one is due.
    Clock::Duration RunOnce();
    // `action` runs once, right after the first wake that presents a picture: for what may
    // take long and must not hold the first picture back.
    void AfterFirstPresentation(std::function<void()> action) { afterFirstPresentation_ = std::move(action); }

private:
    void DispatchEvents();
    // The window was closed or the program asked to end: the scene ends as by a key.
    void EndAsClosed();
    // Whether a motion event is the pointer really moving, not SDL telling where it is.
    bool PointerMoved(int x, int y);

    SdlDrawingControl& drawing_;
    EventLoop& loop_;
    const Clock& clock_;
    std::function<void()> afterFirstPresentation_;  // empty once it has run
    std::optional<SDL_Point> pointer_;
    SDL_Keycode lonelyModifier_ = SDLK_UNKNOWN;  // a modifier key held with no other key yet
};

}  // namespace glimmer
