#include "display/sdl/SdlRunLoop.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "display/sdl/KeyCodes.h"
#include "platform/linux/TerminationSignals.h"

namespace glimmer {

namespace {
// The loop wakes at least this often, so that a termination signal is seen soon whatever is due.
constexpr Clock::Duration kLongestSleep = std::chrono::milliseconds(100);
// Closing the window ends the scene like any key other than the two sound keys.
constexpr SDL_Keysym kWindowClosedKey{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 0};
}  // namespace

SdlRunLoop::SdlRunLoop(SdlDrawingControl& drawing, EventLoop& loop, const Clock& clock)
    : drawing_(drawing), loop_(loop), clock_(clock) {}

void SdlRunLoop::Run() {
    const TerminationSignals termination;
    while (!loop_.Quitting()) {
        // Asked to end by a signal: the scene ends as when its window is closed.
        if (termination.Arrived()) EndAsClosed();
        if (loop_.Quitting()) break;
        const Clock::Duration wake = RunOnce();
        const Clock::Duration now = clock_.Now();
        if (!loop_.Quitting() && wake > now) std::this_thread::sleep_for(std::min(wake - now, kLongestSleep));
    }
}

Clock::Duration SdlRunLoop::RunOnce() {
    const Clock::Duration woke = clock_.Now();
    DispatchEvents();
    // Nobody can see the scene any more: it ends as when its window is closed.
    if (!loop_.Quitting() && !drawing_.FollowWindows()) EndAsClosed();
    if (!loop_.Quitting()) loop_.RunDue();
    // Flips since the last wake are merged into one picture.
    if (!loop_.Quitting() && drawing_.PresentFlipped() && afterFirstPresentation_)
        std::exchange(afterFirstPresentation_, nullptr)();
    // The frame events that come due meanwhile run together at the next refresh.
    return std::max(woke + drawing_.RefreshPeriod(), loop_.NextDue());
}

void SdlRunLoop::DispatchEvents() {
    SDL_Event event;
    while (!loop_.Quitting() && SDL_PollEvent(&event)) {
        DrawingEvents* handler = drawing_.EventHandler();
        if (!handler) continue;
        switch (event.type) {
            case SDL_KEYDOWN:
                if (event.key.repeat) break;
                if (IsModifierKey(event.key.keysym.sym)) {
                    lonelyModifier_ = event.key.keysym.sym;
                    break;
                }
                lonelyModifier_ = SDLK_UNKNOWN;
                handler->KeyPressed(SceneKeyCode(event.key.keysym));
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == lonelyModifier_) {
                    lonelyModifier_ = SDLK_UNKNOWN;
                    handler->KeyPressed(SceneKeyCode(event.key.keysym));
                }
                break;
            // A turn of the wheel wakes the screen like a button.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEWHEEL: handler->MouseButton(); break;
            case SDL_MOUSEMOTION:
                if (PointerMoved(event.motion.x, event.motion.y)) handler->MouseMoved();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) handler->FocusLost();
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    drawing_.ShowAgain();
                break;
            case SDL_QUIT: EndAsClosed(); break;
            default: break;
        }
    }
}

void SdlRunLoop::EndAsClosed() {
    if (DrawingEvents* handler = drawing_.EventHandler())
        handler->KeyPressed(SceneKeyCode(kWindowClosedKey));
    else
        loop_.Quit();
}

bool SdlRunLoop::PointerMoved(int x, int y) {
    // SDL reports where the pointer is when the window appears under it or the cursor is
    // hidden; only a change of position after that is movement.
    const bool moved = pointer_ && (pointer_->x != x || pointer_->y != y);
    pointer_ = SDL_Point{x, y};
    return moved;
}

}  // namespace glimmer
