#pragma once

#include <SDL.h>
#include <wayland-client.h>

#include <functional>
#include <memory>
#include <vector>

#include "display/sdl/SurfaceHandle.h"

namespace glimmer {

// A wl_shm buffer of XRGB8888 pixels, seen as an SDL surface over the same memory.
class ShmBuffer {
public:
    // XRGB8888 as SDL names it: four bytes a pixel, the blue one first.
    static constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGB888;

    // nullptr when no shared memory could be had; `onRelease` runs when the compositor lets go
    // of the buffer.
    static std::unique_ptr<ShmBuffer> Make(wl_shm* shm, int width, int height, std::function<void()> onRelease);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    wl_buffer* Buffer() const { return buffer_; }
    SDL_Surface& Pixels() const { return *pixels_; }
    // A surface over a part of the pixels; nullptr when SDL cannot make one.
    SurfaceHandle View(const SDL_Rect& area) const;
    // Copies the rectangles from a buffer of the same size, row by row.
    void CopyFrom(const ShmBuffer& other, const std::vector<SDL_Rect>& rects);

private:
    ShmBuffer(wl_buffer* buffer, void* memory, std::size_t size, SurfaceHandle pixels, std::function<void()> onRelease);

    wl_buffer* buffer_;
    std::function<void()> onRelease_;
    void* memory_;
    std::size_t size_;
    SurfaceHandle pixels_;
};

}  // namespace glimmer
