#include "display/wayland/ShmBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace glimmer {

std::unique_ptr<ShmBuffer> ShmBuffer::Make(wl_shm* shm, int width, int height, std::function<void()> onRelease) {
    const int stride = width * 4;
    const auto size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    const int fd = memfd_create("glimmerdeep-buffer", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    void* memory = ftruncate(fd, static_cast<off_t>(size)) == 0
                       ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                       : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    // The pages at once, not one fault at a time as the buffer is first drawn in.
    ::madvise(memory, size, MADV_POPULATE_WRITE);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(size));
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    SurfaceHandle pixels(SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, stride, kPixelFormat));
    std::unique_ptr<ShmBuffer> made(new ShmBuffer(buffer, memory, size, std::move(pixels), std::move(onRelease)));
    if (!made->pixels_) return nullptr;
    static constexpr wl_buffer_listener kListener{
        [](void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->onRelease_(); }};
    wl_buffer_add_listener(buffer, &kListener, made.get());
    return made;
}

ShmBuffer::ShmBuffer(wl_buffer* buffer, void* memory, std::size_t size, SurfaceHandle pixels,
                     std::function<void()> onRelease)
    : buffer_(buffer), onRelease_(std::move(onRelease)), memory_(memory), size_(size), pixels_(std::move(pixels)) {}

SurfaceHandle ShmBuffer::View(const SDL_Rect& area) const {
    auto* first = static_cast<Uint8*>(pixels_->pixels) + area.y * pixels_->pitch + area.x * 4;
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(first, area.w, area.h, 32, pixels_->pitch, kPixelFormat));
}

void ShmBuffer::CopyFrom(const ShmBuffer& other, const std::vector<SDL_Rect>& rects) {
    const int pitch = pixels_->pitch;
    for (const SDL_Rect& rect : rects) {
        const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(rect.y) * pitch + rect.x * 4;
        const auto bytes = static_cast<std::size_t>(rect.w) * 4;
        auto* to = static_cast<Uint8*>(pixels_->pixels) + first;
        const auto* from = static_cast<const Uint8*>(other.pixels_->pixels) + first;
        for (int row = 0; row < rect.h; ++row, to += pitch, from += pitch) std::memcpy(to, from, bytes);
    }
}

ShmBuffer::~ShmBuffer() {
    pixels_.reset();
    wl_buffer_destroy(buffer_);
    munmap(memory_, size_);
}

}  // namespace glimmer
