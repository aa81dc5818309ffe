#include "display/sdl/InTwo.h"

#include <SDL.h>

#include <atomic>

namespace glimmer {

void InTwo(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        for (std::size_t k = next++; k < count; k = next++) job(k);
    };
    using Work = decltype(work);
    const auto run = [](void* data) {
        (*static_cast<Work*>(data))();
        return 0;
    };
    // The second is one of SDL's own threads: SDL frees what it keeps for a thread (its error
    // text) only when one of its own ends.
    SDL_Thread* helper = count > 1 && SDL_GetCPUCount() > 1 ? SDL_CreateThread(run, "glimmer-work", &work) : nullptr;
    work();
    if (helper) SDL_WaitThread(helper, nullptr);
}

}  // namespace glimmer
