#pragma once

#include <wayland-client.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/wayland/OutputScreen.h"
#include "display/wayland/SeatInput.h"
#include "display/wayland/WaylandGlobals.h"

namespace glimmer {

// The connection to the Wayland compositor: its globals, a screen on each of its outputs (made
// and dropped as outputs come and go) and the seat's input.
class WaylandConnection {
public:
    // How the scene's surfaces are shown: as overlays of the layer shell where the compositor
    // offers it, or always as full-screen toplevels.
    enum class Shell { OverlayWherePossible, Toplevel };
    // nullptr when no compositor can be reached (WAYLAND_DISPLAY unset or nobody there), or it
    // offers neither shared memory buffers nor a shell to show them in; `failure` says why.
    static std::unique_ptr<WaylandConnection> Open(Shell shell, std::string& failure);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    wl_display* Display() const { return display_; }
    // The connection broke (the compositor went away or refused a request).
    bool Broken() const { return wl_display_get_error(display_) != 0; }
    const std::vector<std::shared_ptr<OutputScreen>>& Screens() const { return screens_; }
    // Whether screens came or went since the last call.
    bool TakeScreensChanged();
    // Where the seat's input goes; nullptr: nowhere.
    void SetInputEvents(InputEvents* events);
    // Keeps the compositor from blanking or locking the session while the scene is shown (where
    // it offers idle inhibitors); else leaves it to the desktop's idle tools.
    void KeepAwake(bool awake);

private:
    WaylandConnection(wl_display* display, Shell shell);
    void Announced(std::uint32_t name, const char* interface, std::uint32_t version);
    void Removed(std::uint32_t name);
    void AddScreen(wl_output* output, std::uint32_t name);

    wl_display* display_;
    Shell shell_;
    wl_registry* registry_ = nullptr;
    WaylandGlobals globals_;
    std::unique_ptr<SeatInput> seat_;
    InputEvents* events_ = nullptr;
    std::vector<std::shared_ptr<OutputScreen>> screens_;
    bool screensChanged_ = false;
    bool keepAwake_ = false;
    bool globalsKnown_ = false;                                       // after the first roundtrip
    std::vector<std::pair<wl_output*, std::uint32_t>> firstOutputs_;  // announced before that
};

}  // namespace glimmer
