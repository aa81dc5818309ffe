#include "display/wayland/WaylandRunLoop.h"

#include <poll.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <utility>

#include "platform/linux/TerminationSignals.h"

namespace glimmer {

namespace {
// The loop wakes at least this often, so that a termination signal is seen soon whatever is due.
constexpr Clock::Duration kLongestSleep = std::chrono::milliseconds(100);
}  // namespace

WaylandRunLoop::WaylandRunLoop(SdlDrawingControl& drawing, EventLoop& loop, const Clock& clock,
                               WaylandConnection& connection)
    : drawing_(drawing), loop_(loop), clock_(clock), connection_(connection) {
    connection_.SetInputEvents(this);
}

WaylandRunLoop::~WaylandRunLoop() { connection_.SetInputEvents(nullptr); }

void WaylandRunLoop::Run() {
    const TerminationSignals termination;
    while (!loop_.Quitting()) {
        // Asked to end by a signal: the scene ends as by a key.
        if (termination.Arrived()) EndAsClosed();
        if (loop_.Quitting()) break;
        // The compositor's events (input, frames, released buffers) are handled as they come;
        // the scene runs at its own pace, as on SDL.
        const Clock::Duration wake = RunOnce();
        while (!loop_.Quitting() && !termination.Arrived() && clock_.Now() < wake) WaitForEvents(wake);
    }
}

Clock::Duration WaylandRunLoop::RunOnce() {
    const Clock::Duration woke = clock_.Now();
    const auto& screens = connection_.Screens();
    if (std::any_of(screens.begin(), screens.end(), [](const auto& screen) { return screen->CloseAsked(); }))
        EndAsClosed();
    if (!loop_.Quitting() && !drawing_.FollowWindows()) {
        // Nobody can see the scene any more: it ends as when its window is closed.
        EndAsClosed();
        loop_.Quit();
    }
    if (!loop_.Quitting()) loop_.RunDue();
    if (!loop_.Quitting() && drawing_.PresentFlipped() && afterFirstPresentation_)
        std::exchange(afterFirstPresentation_, nullptr)();
    connection_.Flush();
    // The frame events that come due meanwhile run together at the next refresh.
    return std::max(woke + drawing_.RefreshPeriod(), loop_.NextDue());
}

void WaylandRunLoop::WaitForEvents(Clock::Duration wake) {
    wl_display* display = connection_.Display();
    while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
    wl_display_flush(display);
    const Clock::Duration now = clock_.Now();
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::clamp(wake - now, Clock::Duration::zero(), kLongestSleep));
    pollfd connection{wl_display_get_fd(display), POLLIN, 0};
    if (poll(&connection, 1, static_cast<int>(wait.count())) > 0 && (connection.revents & POLLIN))
        wl_display_read_events(display);
    else
        wl_display_cancel_read(display);
    wl_display_dispatch_pending(display);
}

void WaylandRunLoop::EndAsClosed() {
    if (DrawingEvents* handler = drawing_.EventHandler())
        handler->KeyPressed(SceneKeyOf(XKB_KEY_Escape, 0).code);
    else
        loop_.Quit();
}

void WaylandRunLoop::KeyDown(SceneKey key) {
    DrawingEvents* handler = drawing_.EventHandler();
    if (!handler || loop_.Quitting()) return;
    // Shift, Ctrl, Alt and the logo keys count only when released with no other key between.
    if (key.modifier) {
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
