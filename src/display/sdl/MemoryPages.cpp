#include "display/sdl/MemoryPages.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstdint>
#include <mutex>

namespace glimmer {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// Asks for huge pages under the whole huge pages inside a block not touched yet (the system's
// malloc maps a large block afresh); a smaller block is left as it is.
void* Advised(void* block, std::size_t size) {
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + size) & ~(kHugePage - 1);
    if (block && end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    return block;
}

// SDL's own allocator, underneath: blocks SDL took before are freed as before.
SDL_malloc_func originalMalloc;
SDL_calloc_func originalCalloc;
SDL_realloc_func originalRealloc;
SDL_free_func originalFree;

}  // namespace

void BackLargeSdlBlocksWithHugePages() {
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_GetOriginalMemoryFunctions(&originalMalloc, &originalCalloc, &originalRealloc, &originalFree);
        SDL_SetMemoryFunctions(
            [](std::size_t size) { return Advised(originalMalloc(size), size); },
            [](std::size_t count, std::size_t size) { return Advised(originalCalloc(count, size), count * size); },
            [](void* block, std::size_t size) { return Advised(originalRealloc(block, size), size); }, originalFree);
    });
}

void TakePagesAtOnce(const SDL_Surface& surface) {
    constexpr std::uintptr_t kPage = 4096;
    const auto start = reinterpret_cast<std::uintptr_t>(surface.pixels) & ~(kPage - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(surface.pixels) +
                     static_cast<std::uintptr_t>(surface.pitch) * static_cast<std::uintptr_t>(surface.h);
    if (surface.pixels) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

SDL_Surface* NewUnclearedSurface(int width, int height, Uint32 pixelFormat) {
    const int pitch = (width * SDL_BYTESPERPIXEL(pixelFormat) + 3) / 4 * 4;
    void* pixels = SDL_malloc(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height));
    if (!pixels) {
        SDL_OutOfMemory();
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, SDL_BITSPERPIXEL(pixelFormat), pitch, pixelFormat);
    if (!surface) {
        SDL_free(pixels);
        return nullptr;
    }
    // The surface owns its pixels: SDL frees them with it, as it does those it made itself.
    surface->flags &= ~SDL_PREALLOC;
    return surface;
}

}  // namespace glimmer
