#pragma once

namespace glimmer {

// Whether a window manager runs on the X display that DISPLAY names, one that says so as the
// desktop conventions (EWMH) ask and so can make a window full screen. Without one, asking
// for full screen only waits for an answer that never comes.
bool WindowManagerRunning();

}  // namespace glimmer
