#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "display/sdl/Presenter.h"

namespace glimmer {

// The screens the scene is shown on, each through a presenter of its own: SDL windows (over the
// monitors, or a host's window), or the outputs of a Wayland compositor.
class SceneScreens {
public:
    enum class Change { Same, Resized, Gone };

    virtual ~SceneScreens() = default;
    // Starts what the screens are shown through; false, with SDL's error set, when it cannot.
    virtual bool Start() = 0;
    // Presenters for every screen there is now, closing any given before; empty, with SDL's
    // error set, when none could be made. Start comes first.
    virtual std::vector<std::unique_ptr<Presenter>> Open(Uint32 pixelFormat) = 0;
    // Asked between frames: whether screens came or went or changed in a way that needs Open
    // again, or went away for good (with SDL's error set to say so, the first time).
    virtual Change Check() = 0;
    // The refresh rate of the first screen in Hz; 0 when it is not known.
    virtual int RefreshRate() const = 0;
};

}  // namespace glimmer
