// The bare reference program: opens a full-screen window, loads the 100 bitmaps, and draws
// them into an 800 x 600 surface presented smoothly scaled, 60 times a second, for the
// given seconds. Prints the time from start to the first presented frame and the frames shown.
//   glimmer_reference <folder/> <seconds> [linear|nearest]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ReferenceScene.h"

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    if (argc < 3) return 2;
    const double seconds = std::atof(argv[2]);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, argc > 3 ? argv[3] : "linear");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // no software OpenGL behind the framebuffer
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Rect screen{0, 0, 800, 600};
    SDL_GetDisplayBounds(0, &screen);
    SDL_Window* window = SDL_CreateWindow("reference", screen.x, screen.y, screen.w, screen.h,
                                          SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_RenderSetLogicalSize(renderer, 800, 600);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 800, 600);
    SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888);
    const ReferenceScene scene(argv[1]);

    const Uint64 period = SDL_GetPerformanceFrequency() / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    long frames = 0;
    double firstFrameMs = 0;
    while (frames < seconds * 60) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        scene.Draw(back);
        SDL_UpdateTexture(texture, nullptr, back->pixels, back->pitch);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (frames++ == 0)
            firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        next += period;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
    }
    std::printf("first_frame_ms %.1f frames %ld\n", firstFrameMs, frames);
    SDL_Quit();
    return 0;
}
