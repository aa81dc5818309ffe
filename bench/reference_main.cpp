// The bare reference program: opens a full-screen window, loads the 100 bitmaps, and draws
// them as the scene stands after the first-run notices into an 800 x 600 surface presented
// scaled (smoothly or nearest), 60 times a second, for the given seconds or until it is asked
// to quit (SIGTERM). Prints the time from start to the first presented frame and the frames shown.
//   glimmer_reference <folder/> <seconds> [linear|nearest]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ReferenceDisplay.h"
#include "ReferenceScene.h"

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    if (argc < 3) return 2;
    const double seconds = std::atof(argv[2]);
    ReferenceDisplay display(argc > 3 ? argv[3] : "linear");
    if (!display.Open()) return 1;
    const ReferenceScene scene(argv[1], /*noticeShown=*/false);

    const Uint64 period = SDL_GetPerformanceFrequency() / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    long frames = 0;
    double firstFrameMs = 0;
    bool quitting = false;
    while (frames < seconds * 60 && !quitting) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) quitting = quitting || event.type == SDL_QUIT;
        scene.Draw(display.Back());
        display.Present();
        if (frames++ == 0)
            firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        next += period;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
    }
    std::printf("first_frame_ms %.1f frames %ld\n", firstFrameMs, frames);
    return 0;
}
