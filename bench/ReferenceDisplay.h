#pragma once

#include <SDL.h>

// The reference's display, the plain SDL way: a full-screen window whose software renderer
// shows one 800 x 600 back surface scaled to the screen.
class ReferenceDisplay {
public:
    // scaleQuality: "linear" or "nearest".
    explicit ReferenceDisplay(const char* scaleQuality = "linear");
    ~ReferenceDisplay();
    ReferenceDisplay(const ReferenceDisplay&) = delete;
    ReferenceDisplay& operator=(const ReferenceDisplay&) = delete;

    bool Open() const { return back_ != nullptr; }
    SDL_Surface* Back() const { return back_; }
    // Uploads the back surface and presents it.
    void Present();

private:
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Surface* back_ = nullptr;
};
