#pragma once

#include <SDL.h>

#include <utility>
#include <vector>

#include "display/sdl/SceneWindows.h"

namespace glimmer::testing {

// One window of a size the test sets for a drawing control under test, on SDL's offscreen driver.
class FixedWindow final : public SceneWindows {
public:
    FixedWindow(int width, int height) : width_(width), height_(height) {}
    ~FixedWindow() override {
        if (window) SDL_DestroyWindow(window);
    }
    std::vector<SDL_Window*> Open() override {
        if (window) SDL_DestroyWindow(window);
        window = SDL_CreateWindow("test", 0, 0, width_, height_, 0);
        return window ? std::vector<SDL_Window*>{window} : std::vector<SDL_Window*>{};
    }
    Change Check() override { return std::exchange(resized_, false) ? Change::Resized : Change::Same; }
    // The window takes another size, which the next Check reports.
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
        resized_ = true;
    }

    SDL_Window* window = nullptr;

private:
    int width_, height_;
    bool resized_ = false;
};

}  // namespace glimmer::testing
