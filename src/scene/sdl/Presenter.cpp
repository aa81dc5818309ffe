#include "scene/sdl/Presenter.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "scene/sdl/SmoothScale.h"

namespace glimmer {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The window's own framebuffer (shared memory on X11); the picture is scaled into it on the CPU.
class FramebufferPresenter final : public Presenter {
public:
    explicit FramebufferPresenter(SDL_Window& window) : window_(window) {}

    bool Present(SDL_Surface& picture) override {
        SDL_Surface* screen = SDL_GetWindowSurface(&window_);
        if (!screen) return false;
        if (screen != screen_) {
            // A new framebuffer (first frame, or the window changed size): its bars start black.
            SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
            screen_ = screen;
        }
        const SDL_Rect into = FitInside(picture.w, picture.h, screen->w, screen->h);
        SDL_Surface* source = InScreenFormat(picture, *screen);
        if (!source) return false;
        if (into.w == source->w && into.h == source->h) {
            SDL_Rect at = into;
            SDL_BlitSurface(source, nullptr, screen, &at);
        } else if (screen->format->BytesPerPixel == 4) {
            SDL_LockSurface(screen);
            scaler_.Scale(*source, *screen, into);
            SDL_UnlockSurface(screen);
        } else {
            SDL_Rect at = into;
            SDL_BlitScaled(source, nullptr, screen, &at);
        }
        return SDL_UpdateWindowSurface(&window_) == 0;
    }

private:
    // The picture itself when it already has the screen's layout, else a copy converted into it.
    SDL_Surface* InScreenFormat(SDL_Surface& picture, const SDL_Surface& screen) {
        if (picture.format->format == screen.format->format) return &picture;
        if (!staging_ || staging_->w != picture.w || staging_->h != picture.h ||
            staging_->format->format != screen.format->format)
            staging_.reset(SDL_CreateRGBSurfaceWithFormat(0, picture.w, picture.h, 0, screen.format->format));
        if (!staging_ || SDL_BlitSurface(&picture, nullptr, staging_.get(), nullptr) != 0) return nullptr;
        return staging_.get();
    }

    SDL_Window& window_;
    SDL_Surface* screen_ = nullptr;
    SurfaceHandle staging_;
    SmoothScaler scaler_;
};

// A renderer of the GPU: the picture is uploaded into a streaming texture and scaled there.
class TexturePresenter final : public Presenter {
public:
    explicit TexturePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TexturePresenter() override {
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
    }

    bool Present(SDL_Surface& picture) override {
        if (!texture_) {
            texture_ = SDL_CreateTexture(renderer_, picture.format->format, SDL_TEXTUREACCESS_STREAMING, picture.w,
                                         picture.h);
            if (!texture_) return false;
            SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
            SDL_RenderSetLogicalSize(renderer_, picture.w, picture.h);
        }
        SDL_UpdateTexture(texture_, nullptr, picture.pixels, picture.pitch);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        return true;
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
};

// A machine without a GPU device has only software OpenGL; asking for it would cost start-up time.
bool GpuDeviceExists() {
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidia0", error);
}

// Whether the OpenGL behind the renderer just made is a software rasterizer.
bool RendersInSoftware() {
    if (!SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return true;
    const std::string_view renderer(reinterpret_cast<const char*>(name));
    constexpr std::array<std::string_view, 4> kSoftwareRasterizers{"llvmpipe", "softpipe", "swrast", "Software"};
    for (std::string_view software : kSoftwareRasterizers)
        if (renderer.find(software) != std::string_view::npos) return true;
    return false;
}

}  // namespace

SDL_Rect FitInside(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
    // Width-bound unless that would make the picture taller than the window.
    int width = windowWidth;
    int height = static_cast<int>(static_cast<long long>(windowWidth) * pictureHeight / pictureWidth);
    if (height > windowHeight) {
        height = windowHeight;
        width = static_cast<int>(static_cast<long long>(windowHeight) * pictureWidth / pictureHeight);
    }
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

std::unique_ptr<Presenter> OpenPresenter(SDL_Window& window) {
    if (GpuDeviceExists()) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED)) {
            if (!RendersInSoftware()) return std::make_unique<TexturePresenter>(renderer);
            SDL_DestroyRenderer(renderer);
        }
    }
    // SDL would otherwise back the framebuffer with an OpenGL texture of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(&window)) return nullptr;
    return std::make_unique<FramebufferPresenter>(window);
}

}  // namespace glimmer
