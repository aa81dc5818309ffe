#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "display/sdl/SceneScreens.h"

namespace glimmer {

// The windows the scene is shown in: one over each monitor of the desktop, or the one window
// that a screen-saver host (XScreenSaver, xsecurelock) hands over. Owns the SDL windows.
class SceneWindows {
public:
    using Change = SceneScreens::Change;

    virtual ~SceneWindows() = default;
    // Makes the windows afresh, closing any made before; empty, with SDL's error set, when none
    // could be made. SDL's video must be running.
    virtual std::vector<SDL_Window*> Open() = 0;
    // Asked between frames: whether the windows changed in a way that needs Open again, or went
    // away for good (with SDL's error set to say so, the first time).
    virtual Change Check() = 0;
};

// The scene's screens in SDL windows: SDL's video is started, and each window shown through the
// presenter that fits the machine (OpenPresenter).
std::unique_ptr<SceneScreens> ScreensIn(std::unique_ptr<SceneWindows> windows);

// A window over each monitor, covering it: full screen where SDL knows the monitor, else a
// borderless window exactly over it.
std::unique_ptr<SceneWindows> MonitorWindows();

// The host's window `id`; the scene follows its size and ends when it goes away, also when it
// goes away while it is being opened. Nothing is asked of the window but its size: no input
// events, no cursor, no change of its attributes.
std::unique_ptr<SceneWindows> HostWindowOf(unsigned long id);

enum class HostWindowLookup { Found, NoSuchWindow, NoDisplay };
// Whether `id` names a window that can be drawn in on the display DISPLAY names.
HostWindowLookup LookForHostWindow(unsigned long id);

}  // namespace glimmer
