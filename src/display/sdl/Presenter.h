#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "scene/DrawingControl.h"

namespace glimmer {

// Where the 800 x 600 stage lies in a window: scaled by s = min(width / 800, height / 600) and
// centred. Where the shapes differ the view shows the world beside the stage, as far as the
// scenery there reaches (kWidestMargin, kDeepestMargin); the window is black only beyond it.
struct StagePlace {
    double scale = 1;
    SDL_Rect area{};  // the stage, in the window's pixels
    SDL_Rect view{};  // what the canvas covers: the stage and its margins, in the window's pixels
    // The stage's top left corner on the canvas.
    SDL_Point Origin() const { return {area.x - view.x, area.y - view.y}; }
    // How far the view reaches beyond the stage, in stage pixels: the wider side, rounded up,
    // so that what waits beyond them is out of sight.
    ViewMargins Margins() const;
    bool operator==(const StagePlace&) const = default;
};
StagePlace StageIn(int windowWidth, int windowHeight);

// Shows a stage in its window: the view is composed in a canvas of its own size in device
// pixels, and the rectangles that changed are shown.
class Presenter {
public:
    struct Canvas {
        SDL_Surface* surface = nullptr;  // nullptr when the window cannot take a picture now
        StagePlace place;
        // New (the first, or the window changed size): it holds nothing yet. Else it holds the
        // picture last presented, also when it is another surface than the last time, once
        // Composing has been called.
        bool fresh = false;
    };

    virtual ~Presenter() = default;
    virtual Canvas Prepare() = 0;
    // The stage is about to compose into the prepared canvas; it draws these rectangles anew
    // without reading what they hold, so the canvas need hold the last picture only elsewhere.
    virtual void Composing(const std::vector<SDL_Rect>& anew) { static_cast<void>(anew); }
    // Shows these rectangles of the canvas (in its own pixels). false when the window could
    // not take them.
    virtual bool Present(const std::vector<SDL_Rect>& changed) = 0;
};

// Through the GPU when the machine has a real one; otherwise through SDL's window
// framebuffer, composed in place where it has the stage's pixel format (a software OpenGL
// would cost far more). nullptr when the window can take neither.
std::unique_ptr<Presenter> OpenPresenter(SDL_Window& window, Uint32 pixelFormat);

}  // namespace glimmer
