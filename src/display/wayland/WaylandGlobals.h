#pragma once

#include <wayland-client.h>

#include "LayerShell.h"
#include "fractional-scale-v1-client-protocol.h"
#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "viewporter-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace glimmer {

// The compositor's globals the scene uses; nullptr for those it does not offer.
struct WaylandGlobals {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    // The overlay layer above everything (wlroots desktops, KDE Plasma); else a full-screen
    // toplevel (GNOME).
    zwlr_layer_shell_v1* layerShell = nullptr;
    xdg_wm_base* wmBase = nullptr;
    wp_viewporter* viewporter = nullptr;
    wp_fractional_scale_manager_v1* fractionalScale = nullptr;
    zwp_idle_inhibit_manager_v1* idleInhibit = nullptr;
};

}  // namespace glimmer
