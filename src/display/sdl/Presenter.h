#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

namespace glimmer {

// Where the 800 x 600 stage lies in a window: scaled by s = min(width / 800, height / 600),
// centred, with black bars where the shapes differ.
struct StagePlace {
    double scale = 1;
    SDL_Rect area{};  // in the window's pixels
    bool operator==(const StagePlace&) const = default;
};
StagePlace StageIn(int windowWidth, int windowHeight);

// Shows a stage in its window: the stage is composed in a canvas of its own size in device
// pixels, and the rectangles that changed are shown.
class Presenter {
public:
    struct Canvas {
        SDL_Surface* surface = nullptr;  // nullptr when the window cannot take a picture now
        StagePlace place;
        // New (the first, or the window changed size): it holds nothing yet. Else it holds the
        // picture last presented, also when it is another surface than the last time.
        bool fresh = false;
    };

    virtual ~Presenter() = default;
    virtual Canvas Prepare() = 0;
    // Shows these rectangles of the canvas (in its own pixels). false when the window could
    // not take them.
    virtual bool Present(const std::vector<SDL_Rect>& changed) = 0;
};

// Through the GPU when the machine has a real one; otherwise through SDL's window
// framebuffer, composed in place where it has the stage's pixel format (a software OpenGL
// would cost far more). nullptr when the window can take neither.
std::unique_ptr<Presenter> OpenPresenter(SDL_Window& window, Uint32 pixelFormat);

}  // namespace glimmer
