#pragma once

#include <SDL.h>

#include <memory>

namespace glimmer {

// Shows the composed picture on the whole window, scaled smoothly with its aspect kept,
// with black bars where the shapes differ.
class Presenter {
public:
    virtual ~Presenter() = default;
    // false when the window could not take the picture.
    virtual bool Present(SDL_Surface& picture) = 0;
};

// Through the GPU when the machine has a real one; otherwise through SDL's window
// framebuffer, scaled on the CPU (a software OpenGL would cost far more). nullptr when the
// window can take neither.
std::unique_ptr<Presenter> OpenPresenter(SDL_Window& window);

// The largest rectangle of the picture's shape that fits the window, centred.
SDL_Rect FitInside(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

}  // namespace glimmer
