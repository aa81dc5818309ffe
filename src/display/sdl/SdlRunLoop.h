#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <utility>

#include "display/sdl/SceneRunLoop.h"
#include "display/sdl/SdlDrawingControl.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace glimmer {

// The scene's main loop on SDL: pumps the input into the scene's events, runs the frame
// events and timer ticks that came due, and has the drawing control show the flipped
// picture, waking at most once per display refresh.
class SdlRunLoop final : private SceneInput {
public:
    SdlRunLoop(SdlDrawingControl& drawing, EventLoop& loop, const Clock& clock);

    // Runs the scene until the loop quits. SIGTERM or SIGINT ends the scene at the next wake,
    // as closing its window does, and so do the windows going away (a host's window destroyed).
    void Run() { scene_.Run(); }
    // One wake of Run. Returns when the next one is due.
    Clock::Duration RunOnce() { return scene_.RunOnce(); }
    // `action` runs once, right after the first wake that presents a picture: for what may
    // take long and must not hold the first picture back.
    void AfterFirstPresentation(std::function<void()> action) { scene_.AfterFirstPresentation(std::move(action)); }

private:
    // SDL's events since the last wake.
    void Pump() override;
    // Sleeps: SDL's events wait for the next wake.
    void WaitUntil(Clock::Duration until) override;
    // Whether a motion event is the pointer really moving, not SDL telling where it is.
    bool PointerMoved(int x, int y);

    SdlDrawingControl& drawing_;
    EventLoop& loop_;
    const Clock& clock_;
    SceneRunLoop scene_;
    std::optional<SDL_Point> pointer_;
    SDL_Keycode lonelyModifier_ = SDLK_UNKNOWN;  // a modifier key held with no other key yet
};

}  // namespace glimmer
