#include <algorithm>
#include <thread>

#include "platform/linux/TerminationSignals.h"
#include "scene/sdl/KeyCodes.h"
#include "scene/sdl/SdlDrawingControl.h"

namespace glimmer {

namespace {
// The loop wakes at least this often, so that a termination signal is seen soon whatever is due.
constexpr Clock::Duration kLongestSleep = std::chrono::milliseconds(100);
// Closing the window ends the scene like any key other than the two sound keys.
constexpr SDL_Keysym kWindowClosedKey{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 0};
}  // namespace

void SdlDrawingControl::Run(EventLoop& loop) {
    const TerminationSignals termination;
    while (!loop.Quitting()) {
        // Asked to end by a signal: the scene ends as when its window is closed.
        if (termination.Arrived()) EndAsClosed(loop);
        if (loop.Quitting()) break;
        const Clock::Duration wake = RunOnce(loop);
        const Clock::Duration now = clock_.Now();
        if (!loop.Quitting() && wake > now) std::this_thread::sleep_for(std::min(wake - now, kLongestSleep));
    }
}

Clock::Duration SdlDrawingControl::RunOnce(EventLoop& loop) {
    const Clock::Duration woke = clock_.Now();
    DispatchEvents(loop);
    if (!loop.Quitting() && !FollowWindows()) {
        // Nobody can see the scene any more: it ends as when its window is closed.
        EndAsClosed(loop);
        loop.Quit();
    }
    if (!loop.Quitting()) loop.RunDue();
    // Flips since the last wake are merged into one picture.
    if (!loop.Quitting()) PresentFlipped();
    // The frame events that come due meanwhile run together at the next refresh.
    return std::max(woke + RefreshPeriod(), loop.NextDue());
}

void SdlDrawingControl::DispatchEvents(EventLoop& loop) {
    SDL_Event event;
    while (!loop.Quitting() && SDL_PollEvent(&event)) {
        if (!handler_) continue;
        switch (event.type) {
            case SDL_KEYDOWN:
                if (event.key.repeat) break;
                if (IsModifierKey(event.key.keysym.sym)) {
                    lonelyModifier_ = event.key.keysym.sym;
                    break;
                }
                lonelyModifier_ = SDLK_UNKNOWN;
                handler_->KeyPressed(SceneKeyCode(event.key.keysym));
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == lonelyModifier_) {
                    lonelyModifier_ = SDLK_UNKNOWN;
                    handler_->KeyPressed(SceneKeyCode(event.key.keysym));
                }
                break;
            // A turn of the wheel wakes the screen like a button.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEWHEEL: handler_->MouseButton(); break;
            case SDL_MOUSEMOTION:
                if (PointerMoved(event.motion.x, event.motion.y)) handler_->MouseMoved();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) handler_->FocusLost();
                // A window shown again or resized needs the picture again.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    ShowAgain();
                break;
            case SDL_QUIT: EndAsClosed(loop); break;
            default: break;
        }
    }
}

void SdlDrawingControl::EndAsClosed(EventLoop& loop) {
    if (handler_)
        handler_->KeyPressed(SceneKeyCode(kWindowClosedKey));
    else
        loop.Quit();
}

bool SdlDrawingControl::PointerMoved(int x, int y) {
    // SDL reports where the pointer is when the window appears under it or the cursor is
    // hidden; only a change of position after that is movement.
    const bool moved = pointer_ && (pointer_->x != x || pointer_->y != y);
    pointer_ = SDL_Point{x, y};
    return moved;
}

}  // namespace glimmer
