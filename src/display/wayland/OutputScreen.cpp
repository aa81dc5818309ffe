#include "display/wayland/OutputScreen.h"

namespace glimmer {

namespace {

OutputScreen* Of(void* data) { return static_cast<OutputScreen*>(data); }

constexpr int kWholePixel = 120;  // the fractional scale's unit: 120ths

int Scaled(int logical, int scale120) { return (logical * scale120 + kWholePixel / 2) / kWholePixel; }

}  // namespace

OutputScreen::OutputScreen(const WaylandGlobals& globals, wl_output* output, std::uint32_t name)
    : globals_(globals), output_(output), name_(name) {
    static constexpr wl_output_listener kOutputListener{
        .geometry = [](void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                       const char*, const char*, std::int32_t) {},
        .mode =
            [](void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
               std::int32_t refresh) {
                if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
                Of(data)->mode_ = {width, height};
                Of(data)->refreshMilliHertz_ = refresh;
            },
        .done = [](void*, wl_output*) {},
        .scale = [](void* data, wl_output*, std::int32_t factor) { Of(data)->outputScale_ = factor; },
        .name = [](void*, wl_output*, const char*) {},
        .description = [](void*, wl_output*, const char*) {},
    };
    wl_output_add_listener(output_, &kOutputListener, this);

    surface_ = wl_compositor_create_surface(globals_.compositor);
    // A fractional scale needs the viewport to show the buffer at the surface's size.
    if (globals_.fractionalScale && globals_.viewporter) {
        viewport_ = wp_viewporter_get_viewport(globals_.viewporter, surface_);
        fractional_ = wp_fractional_scale_manager_v1_get_fractional_scale(globals_.fractionalScale, surface_);
        static constexpr wp_fractional_scale_v1_listener kScaleListener{
            .preferred_scale = [](void* data, wp_fractional_scale_v1*,
                                  std::uint32_t scale) { Of(data)->fractionalScale_ = static_cast<int>(scale); },
        };
        wp_fractional_scale_v1_add_listener(fractional_, &kScaleListener, this);
    }
    if (globals_.layerShell)
        MakeLayerSurface();
    else
        MakeToplevel();
    wl_surface_commit(surface_);
}

void OutputScreen::MakeLayerSurface() {
    layerEvents_ = {
        .configure =
            [](void* data, std::uint32_t serial, std::uint32_t width, std::uint32_t height) {
                Of(data)->Configured(serial, {static_cast<int>(width), static_cast<int>(height)});
            },
        .closed = [](void* data) { Of(data)->closed_ = true; },
        .data = this,
    };
    layer_ = OverlayLayerSurface(globals_.layerShell, surface_, output_, "glimmerdeep", &layerEvents_);
}

void OutputScreen::MakeToplevel() {
    xdgSurface_ = xdg_wm_base_get_xdg_surface(globals_.wmBase, surface_);
    static constexpr xdg_surface_listener kSurfaceListener{
        .configure =
            [](void* data, xdg_surface*, std::uint32_t serial) {
                OutputScreen& screen = *Of(data);
                // A toplevel the compositor leaves to size itself covers its output.
                Size size = screen.toplevelSize_;
                if (size.width <= 0 || size.height <= 0)
                    size = {screen.mode_.width / screen.outputScale_, screen.mode_.height / screen.outputScale_};
                screen.Configured(serial, size);
            },
    };
    xdg_surface_add_listener(xdgSurface_, &kSurfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
    static constexpr xdg_toplevel_listener kToplevelListener{
        .configure =
            [](void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array*) {
                Of(data)->toplevelSize_ = {width, height};
            },
        .close = [](void* data, xdg_toplevel*) { Of(data)->closeAsked_ = true; },
        .configure_bounds = [](void*, xdg_toplevel*, std::int32_t, std::int32_t) {},
        .wm_capabilities = [](void*, xdg_toplevel*, wl_array*) {},
    };
    xdg_toplevel_add_listener(toplevel_, &kToplevelListener, this);
    xdg_toplevel_set_title(toplevel_, "Glimmerdeep");
    xdg_toplevel_set_app_id(toplevel_, "glimmerdeep");
    xdg_toplevel_set_fullscreen(toplevel_, output_);
}

OutputScreen::~OutputScreen() {
    InhibitIdle(nullptr);
    buffers_.clear();
    if (frame_) wl_callback_destroy(frame_);
    if (layer_) DestroyLayerSurface(layer_);
    if (toplevel_) xdg_toplevel_destroy(toplevel_);
    if (xdgSurface_) xdg_surface_destroy(xdgSurface_);
    if (fractional_) wp_fractional_scale_v1_destroy(fractional_);
    if (viewport_) wp_viewport_destroy(viewport_);
    wl_surface_destroy(surface_);
    wl_output_destroy(output_);
}

void OutputScreen::InhibitIdle(zwp_idle_inhibit_manager_v1* manager) {
    if (manager && !inhibitor_) inhibitor_ = zwp_idle_inhibit_manager_v1_create_inhibitor(manager, surface_);
    if (!manager && inhibitor_) {
        zwp_idle_inhibitor_v1_destroy(inhibitor_);
        inhibitor_ = nullptr;
    }
}

void OutputScreen::Configured(std::uint32_t serial, Size size) { asked_ = Configure{serial, size}; }

int OutputScreen::Scale120() const {
    if (viewport_ && fractionalScale_ > 0) return fractionalScale_;
    return outputScale_ * kWholePixel;
}

Presenter::Canvas OutputScreen::Prepare(Uint32 pixelFormat) {
    if (asked_) {
        toAck_ = asked_->serial;
        logical_ = asked_->size;
        asked_.reset();
    }
    if (closed_ || logical_.width <= 0 || logical_.height <= 0) return {};
    const int scale = Scale120();
    const Size pixels{Scaled(logical_.width, scale), Scaled(logical_.height, scale)};
    const bool fresh = !canvas_ || pixels != pixels_ || scale != scaleShown_ || canvas_->format->format != pixelFormat;
    if (fresh) {
        pixels_ = pixels;
        scaleShown_ = scale;
        place_ = StageIn(pixels.width, pixels.height);
        canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, place_.area.w, place_.area.h, 0, pixelFormat));
        buffers_.clear();
        damage_.Reset(pixels.width, pixels.height);
        sizeToSet_ = true;
        if (!canvas_) return {};
    }
    return {canvas_.get(), place_, fresh};
}

void OutputScreen::Present(const std::vector<SDL_Rect>& changed) {
    for (const SDL_Rect& rect : changed) damage_.Add({rect.x + place_.area.x, rect.y + place_.area.y, rect.w, rect.h});
    Flush();
}

void OutputScreen::BringUpToDate(SDL_Surface& buffer, const std::vector<SDL_Rect>& behind) {
    for (SDL_Rect rect : behind) {
        SDL_Rect onStage{};
        const bool showsStage = SDL_IntersectRect(&rect, &place_.area, &onStage);
        if (!showsStage || !SDL_RectEquals(&onStage, &rect)) SDL_FillRect(&buffer, &rect, 0);
        if (!showsStage) continue;
        SDL_Rect from{onStage.x - place_.area.x, onStage.y - place_.area.y, onStage.w, onStage.h};
        SDL_BlitSurface(canvas_.get(), &from, &buffer, &onStage);
    }
}

void OutputScreen::Flush() {
    if (!canvas_ || frame_ || closed_ || !damage_.Pending()) return;
    const std::optional<int> free = damage_.Free();
    if (!free) return;
    const auto index = static_cast<std::size_t>(*free);
    if (buffers_.size() <= index) buffers_.resize(index + 1);
    if (!buffers_[index]) {
        buffers_[index] = ShmBuffer::Make(globals_.shm, pixels_.width, pixels_.height,
                                          [this, buffer = *free] { damage_.Released(buffer); });
        if (!buffers_[index]) return;
    }
    BringUpToDate(buffers_[index]->Pixels(), damage_.Behind(*free));
    Commit(*free);
}

void OutputScreen::Commit(int buffer) {
    if (toAck_) {
        if (layer_) AckLayerConfigure(layer_, *toAck_);
        if (xdgSurface_) xdg_surface_ack_configure(xdgSurface_, *toAck_);
        toAck_.reset();
    }
    if (sizeToSet_) {
        if (viewport_)
            wp_viewport_set_destination(viewport_, logical_.width, logical_.height);
        else
            wl_surface_set_buffer_scale(surface_, scaleShown_ / kWholePixel);
        sizeToSet_ = false;
    }
    wl_surface_attach(surface_, buffers_[static_cast<std::size_t>(buffer)]->Buffer(), 0, 0);
    for (const SDL_Rect& rect : damage_.Changed()) wl_surface_damage_buffer(surface_, rect.x, rect.y, rect.w, rect.h);
    frame_ = wl_surface_frame(surface_);
    static constexpr wl_callback_listener kFrameListener{
        .done =
            [](void* data, wl_callback* callback, std::uint32_t) {
                wl_callback_destroy(callback);
                Of(data)->frame_ = nullptr;
                Of(data)->Flush();
            },
    };
    wl_callback_add_listener(frame_, &kFrameListener, this);
    wl_surface_commit(surface_);
    damage_.Committed(buffer);
}

}  // namespace glimmer
