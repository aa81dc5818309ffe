#pragma once

#include <functional>
#include <optional>

#include "display/sdl/SdlDrawingControl.h"
#include "display/wayland/WaylandConnection.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace glimmer {

// The scene's main loop on a Wayland compositor: waits on the connection until input arrives or
// the next frame event or timer tick is due, passes the input to the scene, runs what came due
// and has the drawing control compose the flipped picture; the outputs' screens commit it when
// the compositor asks for a frame.
class WaylandRunLoop final : private InputEvents {
public:
    WaylandRunLoop(SdlDrawingControl& drawing, EventLoop& loop, const Clock& clock, WaylandConnection& connection);
    ~WaylandRunLoop() override;

    // Runs the scene until the loop quits. SIGTERM or SIGINT ends the scene at the next wake as
    // any key does; so does the connection breaking or the toplevel being closed.
    void Run();
    // `action` runs once, right after the first wake that presents a picture.
    void AfterFirstPresentation(std::function<void()> action) { afterFirstPresentation_ = std::move(action); }

private:
    // One wake: returns when the next one is due.
    Clock::Duration RunOnce();
    // Waits for the compositor's events until `wake` at the latest, and dispatches them.
    void WaitForEvents(Clock::Duration wake);
    void EndAsClosed();

    void KeyDown(SceneKey key) override;
    void KeyUp(SceneKey key) override;
    void PointerMoved() override;
    void PointerButton() override;

    SdlDrawingControl& drawing_;
    EventLoop& loop_;
    const Clock& clock_;
    WaylandConnection& connection_;
    std::function<void()> afterFirstPresentation_;  // empty once it has run
    std::optional<SceneKey> lonelyModifier_;        // a modifier key held with no other key yet
};

}  // namespace glimmer
