/*
 * Sleeps on the compositor's socket between frames and turns the seat's input into key and mouse
 * events for the scene. WaitUntil dispatches what the compositor sent, and the input handlers pass
 * it to the drawing control's current event handler, or drop it when there is none or the loop is
 * quitting. An ordinary key goes out when pressed, a modifier when released.
 */
#include "display/wayland/WaylandRunLoop.h"

#include <poll.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace glimmer {

WaylandRunLoop::WaylandRunLoop(SdlDrawingControl& drawing, EventLoop& loop, const Clock& clock,
                               WaylandConnection& connection)
    : drawing_(drawing),
      loop_(loop),
      clock_(clock),
      connection_(connection),
      scene_(drawing, loop, clock, *this, SceneKeyOf(XKB_KEY_Escape, 0).code) {
    // Undone in the destructor: the connection is only borrowed, so it must not keep a pointer to
    // a destroyed loop.
    connection_.SetInputEvents(this);
}

WaylandRunLoop::~WaylandRunLoop() { connection_.SetInputEvents(nullptr); }

void WaylandRunLoop::Pump() {
    const auto& screens = connection_.Screens();
    if (std::any_of(screens.begin(), screens.end(), [](const auto& screen) { return screen->CloseAsked(); }))
        scene_.EndAsClosed();
}

void WaylandRunLoop::WaitUntil(Clock::Duration until) {
    // wl_display_prepare_read fails while events are still queued, so they are dispatched first.
    // The flush must come before the sleep, or the compositor would not see the requests it is to
    // answer.
    wl_display* display = connection_.Display();
    while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
    wl_display_flush(display);
    // To the microsecond: a wait cut to whole milliseconds would wake again and again before a frame.
    const auto wait =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::max(until - clock_.Now(), Clock::Duration::zero()));
    // The nanoseconds must stay below one second: a wait of 1,016,000,000 ns becomes 1 s and
    // 16,000,000 ns. A time already past gives zero, and ppoll returns at once.
    const timespec timeout{static_cast<time_t>(wait.count() / 1'000'000'000),
                           static_cast<long>(wait.count() % 1'000'000'000)};
    pollfd connection{wl_display_get_fd(display), POLLIN, 0};
    // Each successful prepare_read needs either a read or a cancel, so a timeout or an
    // interrupting signal cancels.
    if (ppoll(&connection, 1, &timeout, nullptr) > 0 && (connection.revents & POLLIN))
        wl_display_read_events(display);
    else
        wl_display_cancel_read(display);
    wl_display_dispatch_pending(display);
}

void WaylandRunLoop::KeyDown(SceneKey key) {
    DrawingEvents* handler = drawing_.EventHandler();
    if (!handler || loop_.Quitting()) return;
    // Shift, Ctrl, Alt and the logo keys count only when released with no other key between.
    if (key.modifier) {
        // Shift then A: Shift is stored, A clears it and is sent, and the release of Shift finds
        // nothing to send. A second modifier replaces the first.
        lonelyModifier_ = key;
        return;
    }
    lonelyModifier_.reset();
    handler->KeyPressed(key.code);
}

void WaylandRunLoop::KeyUp(SceneKey key) {
    DrawingEvents* handler = drawing_.EventHandler();
    if (!handler || loop_.Quitting() || !lonelyModifier_ || lonelyModifier_->code != key.code) return;
    lonelyModifier_.reset();
    handler->KeyPressed(key.code);
}

void WaylandRunLoop::PointerMoved() {
    if (DrawingEvents* handler = drawing_.EventHandler(); handler && !loop_.Quitting()) handler->MouseMoved();
}

void WaylandRunLoop::PointerButton() {
    if (DrawingEvents* handler = drawing_.EventHandler(); handler && !loop_.Quitting()) handler->MouseButton();
}

}  // namespace glimmer
