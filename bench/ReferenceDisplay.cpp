/*
 * Builds a chain of window, renderer, texture and back surface, each step needing the one before.
 * A failure leaves back_ null, which Open reports, so Present may be called only when Open is
 * true.
 */
#include "ReferenceDisplay.h"

ReferenceDisplay::ReferenceDisplay(const char* scaleQuality) {
    // Must precede the texture's creation, when SDL reads this hint.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, scaleQuality);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // no software OpenGL behind the framebuffer
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted_) return;
    // These values remain if the display's bounds cannot be read.
    SDL_Rect screen{0, 0, 800, 600};
    SDL_GetDisplayBounds(0, &screen);
    window_ = SDL_CreateWindow("reference", screen.x, screen.y, screen.w, screen.h,
                               SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return;
    SDL_RenderSetLogicalSize(renderer_, 800, 600);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 800, 600);
    if (texture_) back_ = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888);
}

// Releases in reverse order and copes with a chain that stopped halfway.
ReferenceDisplay::~ReferenceDisplay() {
    SDL_FreeSurface(back_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void ReferenceDisplay::Present() {
    // Both sides use the same size and pixel format.
    SDL_UpdateTexture(texture_, nullptr, back_->pixels, back_->pitch);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}
