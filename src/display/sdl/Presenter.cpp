#include "display/sdl/Presenter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "display/sdl/SurfaceHandle.h"
#include "model/StageGeometry.h"

namespace glimmer {

namespace {

// The window's own framebuffer (shared memory on X11). Where it has the stage's pixel format the
// stage is composed right in it; otherwise in a canvas of its own, copied over as it changes.
class FramebufferPresenter final : public Presenter {
public:
    FramebufferPresenter(SDL_Window& window, Uint32 pixelFormat) : window_(window), pixelFormat_(pixelFormat) {}

    Canvas Prepare() override {
        SDL_Surface* screen = SDL_GetWindowSurface(&window_);
        if (!screen) return {};
        const bool fresh = screen != screen_ || screen->w != width_ || screen->h != height_;
        if (fresh) {
            screen_ = screen;
            width_ = screen->w;
            height_ = screen->h;
            place_ = StageIn(screen->w, screen->h);
            const SDL_Rect& view = place_.view;
            // A new framebuffer (first frame, or the window changed size): what lies beyond the
            // view starts black; the view is composed whole for the first picture.
            const SDL_Rect beyond[] = {{0, 0, screen->w, view.y},
                                       {0, view.y + view.h, screen->w, screen->h - view.y - view.h},
                                       {0, view.y, view.x, view.h},
                                       {view.x + view.w, view.y, screen->w - view.x - view.w, view.h}};
            for (const SDL_Rect& band : beyond)
                if (band.w > 0 && band.h > 0) SDL_FillRect(screen, &band, SDL_MapRGB(screen->format, 0, 0, 0));
            inPlace_ = screen->format->format == pixelFormat_;
            canvas_.reset(inPlace_ ? SDL_CreateRGBSurfaceWithFormatFrom(
                                         static_cast<Uint8*>(screen->pixels) + view.y * screen->pitch +
                                             view.x * screen->format->BytesPerPixel,
                                         view.w, view.h, SDL_BITSPERPIXEL(pixelFormat_), screen->pitch, pixelFormat_)
                                   : SDL_CreateRGBSurfaceWithFormat(0, view.w, view.h, 0, pixelFormat_));
            windowShown_ = false;
        }
        return {canvas_.get(), place_, fresh};
    }

    bool Present(const std::vector<SDL_Rect>& changed) override {
        if (!canvas_) return false;
        std::vector<SDL_Rect> onWindow;
        onWindow.reserve(changed.size());
        for (SDL_Rect rect : changed) {
            SDL_Rect at{rect.x + place_.view.x, rect.y + place_.view.y, rect.w, rect.h};
            if (!inPlace_) SDL_BlitSurface(canvas_.get(), &rect, screen_, &at);
            onWindow.push_back(at);
        }
        // What lies beyond the view in a new framebuffer is shown once with the first picture.
        if (!windowShown_) return windowShown_ = SDL_UpdateWindowSurface(&window_) == 0;
        return SDL_UpdateWindowSurfaceRects(&window_, onWindow.data(), static_cast<int>(onWindow.size())) == 0;
    }

private:
    SDL_Window& window_;
    Uint32 pixelFormat_;
    SDL_Surface* screen_ = nullptr;
    int width_ = 0, height_ = 0;
    StagePlace place_;
    bool inPlace_ = false;
    SurfaceHandle canvas_;
    bool windowShown_ = false;
};

// A renderer of the GPU: the canvas is uploaded into a texture as it changes, and the texture
// drawn into the window.
class TexturePresenter final : public Presenter {
public:
    TexturePresenter(SDL_Renderer* renderer, Uint32 pixelFormat) : renderer_(renderer), pixelFormat_(pixelFormat) {}
    ~TexturePresenter() override {
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
    }

    Canvas Prepare() override {
        int width = 0, height = 0;
        if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return {};
        const bool fresh = !texture_ || width != width_ || height != height_;
        if (fresh) {
            width_ = width;
            height_ = height;
            place_ = StageIn(width, height);
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ =
                SDL_CreateTexture(renderer_, pixelFormat_, SDL_TEXTUREACCESS_STREAMING, place_.view.w, place_.view.h);
            canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, place_.view.w, place_.view.h, 0, pixelFormat_));
            if (!texture_ || !canvas_) return {};
        }
        return {canvas_.get(), place_, fresh};
    }

    bool Present(const std::vector<SDL_Rect>& changed) override {
        for (const SDL_Rect& rect : changed)
            SDL_UpdateTexture(texture_, &rect,
                              static_cast<const Uint8*>(canvas_->pixels) + rect.y * canvas_->pitch +
                                  rect.x * canvas_->format->BytesPerPixel,
                              canvas_->pitch);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &place_.view);
        SDL_RenderPresent(renderer_);
        return true;
    }

private:
    SDL_Renderer* renderer_;
    Uint32 pixelFormat_;
    SDL_Texture* texture_ = nullptr;
    SurfaceHandle canvas_;
    int width_ = 0, height_ = 0;
    StagePlace place_;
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

StagePlace StageIn(int windowWidth, int windowHeight) {
    const double scale =
        std::min(static_cast<double>(windowWidth) / kStageWidth, static_cast<double>(windowHeight) / kStageHeight);
    const int width = std::max(1, static_cast<int>(std::lround(kStageWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(kStageHeight * scale)));
    const SDL_Rect area{(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
    // The window, as far as the scenery beyond the stage reaches.
    const int across = static_cast<int>(std::lround(kWidestMargin * scale));
    const int down = static_cast<int>(std::lround(kDeepestMargin * scale));
    const int left = std::max(0, area.x - across), top = std::max(0, area.y - down);
    const int right = std::max(area.x + width, std::min(windowWidth, area.x + width + across));
    const int bottom = std::max(area.y + height, std::min(windowHeight, area.y + height + down));
    return {scale, area, {left, top, right - left, bottom - top}};
}

ViewMargins StagePlace::Margins() const {
    const auto inStagePixels = [&](int before, int after, std::int32_t most) {
        return std::min(most, static_cast<std::int32_t>(std::ceil(std::max(before, after) / scale)));
    };
    return {.across = inStagePixels(area.x - view.x, view.x + view.w - area.x - area.w, kWidestMargin),
            .down = inStagePixels(area.y - view.y, view.y + view.h - area.y - area.h, kDeepestMargin)};
}

std::unique_ptr<Presenter> OpenPresenter(SDL_Window& window, Uint32 pixelFormat) {
    if (GpuDeviceExists()) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED)) {
            if (!RendersInSoftware()) return std::make_unique<TexturePresenter>(renderer, pixelFormat);
            SDL_DestroyRenderer(renderer);
        }
    }
    // SDL would otherwise back the framebuffer with an OpenGL texture of its own. Its Wayland
    // driver has no framebuffer but that one: there a software OpenGL it must be (SDL decides
    // once, at the first window's framebuffer).
    const bool onlyTextures = std::string_view(SDL_GetCurrentVideoDriver()) == "wayland";
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, onlyTextures ? "1" : "0");
    if (!SDL_GetWindowSurface(&window)) return nullptr;
    return std::make_unique<FramebufferPresenter>(window, pixelFormat);
}

}  // namespace glimmer
