#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "display/sdl/SceneRunLoop.h"
#include "display/sdl/SdlDrawingControl.h"
#include "display/wayland/WaylandConnection.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace glimmer {

// The scene's main loop on a Wayland compositor: waits on the connection until input arrives or
// the next frame event or timer tick is due, passes the input to the scene, runs what came due
// and has the drawing control compose the flipped picture; the outputs' screens commit it when
// the compositor asks for a frame.
class WaylandRunLoop final : private InputEvents, private SceneInput {
public:
    WaylandRunLoop(SdlDrawingControl& drawing, EventLoop& loop, const Clock& clock, WaylandConnection& connection);
    ~WaylandRunLoop() override;

    // Runs the scene until the loop quits. SIGTERM or SIGINT ends the scene at the next wake as
    // any key does; so does the connection breaking or the toplevel being closed.
    void Run() { scene_.Run(); }
    // `action` runs once, right after the first wake that presents a picture.
    void AfterFirstPresentation(std::function<void()> action) { scene_.AfterFirstPresentation(std::move(action)); }

private:
    // The compositor's events are handled as they come, while waiting; a toplevel the user
    // closed ends the scene.
    void Pump() override;
    // Sends what is ready, then waits for the compositor's events until `until` at the latest and
    // dispatches them.
    void WaitUntil(Clock::Duration until) override;

    void KeyDown(SceneKey key) override;
    void KeyUp(SceneKey key) override;
    void PointerMoved() override;
    void PointerButton() override;

    SdlDrawingControl& drawing_;
    EventLoop& loop_;
    const Clock& clock_;
    WaylandConnection& connection_;
    SceneRunLoop scene_;
    std::optional<SceneKey> lonelyModifier_;  // a modifier key held with no other key yet
};

}  // namespace glimmer
