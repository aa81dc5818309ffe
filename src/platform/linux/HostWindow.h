#pragma once

#include <X11/Xlib.h>

#include <optional>

namespace glimmer {

// A window of another program that the screen saver draws into: the desktop settings' preview
// box, or a screen locker's window.
struct HostWindow {
    Window id = None;
    int width = 0;  // client size, in pixels
    int height = 0;
};

// The window `id` on `display` with its size, asked of the X server; none when the id names no
// window there that can be drawn in.
std::optional<HostWindow> FindHostWindow(Display* display, unsigned long id);

}  // namespace glimmer
