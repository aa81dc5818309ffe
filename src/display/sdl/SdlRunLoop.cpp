#include "display/sdl/SdlRunLoop.h"

#include <thread>

#include "display/sdl/KeyCodes.h"

namespace glimmer {

namespace {
// Closing the window ends the scene like any key other than the two sound keys.
constexpr SDL_Keysym kWindowClosedKey{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 0};
}  // namespace

SdlRunLoop::SdlRunLoop(SdlDrawingControl& drawing, EventLoop& loop, const Clock& clock)
    : drawing_(drawing),
      loop_(loop),
      clock_(clock),
      scene_(drawing, loop, clock, *this, SceneKeyCode(kWindowClosedKey)) {}

void SdlRunLoop::WaitUntil(Clock::Duration until) {
    const Clock::Duration now = clock_.Now();
    if (until > now) std::this_thread::sleep_for(until - now);
}

void SdlRunLoop::Pump() {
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
            case SDL_QUIT: scene_.EndAsClosed(); break;
            default: break;
        }
    }
}

bool SdlRunLoop::PointerMoved(int x, int y) {
    // SDL reports where the pointer is when the window appears under it or the cursor is
    // hidden; only a change of position after that is movement.
    const bool moved = pointer_ && (pointer_->x != x || pointer_->y != y);
    pointer_ = SDL_Point{x, y};
    return moved;
}

}  // namespace glimmer
