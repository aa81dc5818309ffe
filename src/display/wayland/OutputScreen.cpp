/*
 * Shows a picture on one Wayland output, through an overlay layer surface or, without the layer
 * shell, a fullscreen toplevel. Configure events only store what the compositor asks for; Prepare
 * takes it up, works out the size in pixels and picks a buffer the compositor does not hold.
 * CatchUp then copies in what that buffer missed, before anything is drawn, and Present records
 * the changes and tries to commit. One frame callback is outstanding at a time, so a picture
 * finished early waits for it.
 */
#include "display/wayland/OutputScreen.h"

#include <utility>

#include "display/wayland/StripDamage.h"

namespace glimmer {

namespace {

OutputScreen* Of(void* data) { return static_cast<OutputScreen*>(data); }

constexpr int kWholePixel = 120;  // the fractional scale's unit: 120ths

// Told as damage: spans of what changed across whole strips, each a tenth of the picture's
// height, so that the compositor draws little more than what changed, and the damage of its
// last two frames together stays within wlroots' limit of 20 rectangles, past which it would
// redraw their whole bounding box.
constexpr int kDamageStrips = 10;
constexpr std::size_t kMostDamageRectangles = 20;

// Rounds to the nearest pixel: 1001 logical pixels at scale 180 give (180180 + 60) / 120 = 1502.
int Scaled(int logical, int scale120) { return (logical * scale120 + kWholePixel / 2) / kWholePixel; }

}  // namespace

OutputScreen::OutputScreen(const WaylandGlobals& globals, wl_output* output, std::uint32_t name)
    : globals_(globals), output_(output), name_(name) {
    // The listeners here are static because libwayland keeps a pointer to them, not a copy.
    static constexpr wl_output_listener kOutputListener{
        .geometry = [](void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                       const char*, const char*, std::int32_t) {},
        .mode =
            [](void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
               std::int32_t refresh) {
                // An output may announce several modes; the current one alone gives the size and
                // refresh rate.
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
    // This first commit carries no buffer: the compositor answers it with a configure, and a
    // buffer may be attached only once that is acknowledged.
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
                // The toplevel's own configure comes before this event, which closes the sequence,
                // so toplevelSize_ is already up to date.
                OutputScreen& screen = *Of(data);
                // A toplevel the compositor leaves to size itself covers its output.
                Size size = screen.toplevelSize_;
                // A mode of 3840 x 2160 at an output scale of 2 gives 1920 x 1080 logical pixels.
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
    // The inhibitor and the role objects go before the surface they were made for, and the
    // toplevel before its xdg_surface, as the protocol requires.
    InhibitIdle(nullptr);
    buffers_.clear();
    // A callback still pending would otherwise reach this object after its end.
    if (frame_) wl_callback_destroy(frame_);
    if (layer_) DestroyLayerSurface(layer_);
    if (toplevel_) xdg_toplevel_destroy(toplevel_);
    if (xdgSurface_) xdg_surface_destroy(xdgSurface_);
    if (fractional_) wp_fractional_scale_v1_destroy(fractional_);
    if (viewport_) wp_viewport_destroy(viewport_);
    wl_surface_destroy(surface_);
    wl_output_destroy(output_);
}

// A null manager withdraws the inhibitor. Both branches look at inhibitor_, so repeating a call
// changes nothing.
void OutputScreen::InhibitIdle(zwp_idle_inhibit_manager_v1* manager) {
    if (manager && !inhibitor_) inhibitor_ = zwp_idle_inhibit_manager_v1_create_inhibitor(manager, surface_);
    if (!manager && inhibitor_) {
        zwp_idle_inhibitor_v1_destroy(inhibitor_);
        inhibitor_ = nullptr;
    }
}

// Only the latest configure is kept: acknowledging its serial covers the earlier ones too.
void OutputScreen::Configured(std::uint32_t serial, Size size) { asked_ = Configure{serial, size}; }

// Without a viewport or a preferred fractional scale the output's whole factor counts: 2 gives
// 240.
int OutputScreen::Scale120() const {
    if (viewport_ && fractionalScale_ > 0) return fractionalScale_;
    return outputScale_ * kWholePixel;
}

Presenter::Canvas OutputScreen::Prepare(Uint32 pixelFormat) {
    if (asked_) {
        // The serial moves to toAck_ only here, so a commit made by the frame callback before this
        // point still shows the old size and does not acknowledge the new one.
        toAck_ = asked_->serial;
        logical_ = asked_->size;
        asked_.reset();
    }
    if (closed_ || logical_.width <= 0 || logical_.height <= 0) return {};
    const int scale = Scale120();
    const Size pixels{Scaled(logical_.width, scale), Scaled(logical_.height, scale)};
    // In the buffers' own format the caller draws straight into a view of the buffer. Any other
    // format needs canvas_, which Present copies over; when creating it failed, the condition
    // below tries again at the next call.
    const bool inBuffers = pixelFormat == ShmBuffer::kPixelFormat;
    if (pixels != pixels_ || scale != scaleShown_ || pixelFormat != pixelFormat_ || (!inBuffers && !canvas_)) {
        pixels_ = pixels;
        scaleShown_ = scale;
        pixelFormat_ = pixelFormat;
        place_ = StageIn(pixels.width, pixels.height);
        canvas_.reset(inBuffers ? nullptr
                                : SDL_CreateRGBSurfaceWithFormat(0, place_.view.w, place_.view.h, 0, pixelFormat));
        // The buffers go together with the record in damage_ of which are held, so that their
        // indices start over in step.
        buffers_.clear();
        drawn_.reset();
        damage_.Reset(pixels.width, pixels.height);
        catchUp_.Reset(place_.view, Coverage::kBlock);
        told_.clear();
        sizeToSet_ = true;
        freshToTell_ = true;
    }
    const Buffer* drawn = Drawn();
    SDL_Surface* surface = inBuffers && drawn ? drawn->stage.get() : canvas_.get();
    if (!drawn || !surface) return {};
    // The fresh flag is used up only when a canvas is really handed out; after a call that found
    // no buffer, the next one still reports it.
    return {surface, place_, std::exchange(freshToTell_, false)};
}

// The buffer picked stays the same until Flush takes it, so pictures made while a frame callback
// is pending gather in it.
OutputScreen::Buffer* OutputScreen::Drawn() {
    if (drawn_) return &buffers_[static_cast<std::size_t>(*drawn_)];
    const std::optional<int> free = damage_.Free();
    if (!free) return nullptr;
    const auto index = static_cast<std::size_t>(*free);
    if (buffers_.size() <= index) buffers_.resize(index + 1);
    Buffer& buffer = buffers_[index];
    // The release callback below keeps the index, not the address, since growing buffers_ may move
    // its entries.
    if (!buffer.shm) {
        // A new buffer is black: so is what lies beyond the view.
        buffer.shm = ShmBuffer::Make(globals_.shm, pixels_.width, pixels_.height,
                                     [this, released = *free] { damage_.Released(released); });
        if (buffer.shm) buffer.stage = buffer.shm->View(place_.view);
        if (!buffer.stage) {
            buffer = {};
            return nullptr;
        }
    }
    drawn_ = free;
    // After a reset nothing has been committed yet, so there is no buffer to catch up from.
    behind_ = damage_.Newest().has_value();
    return &buffer;
}

void OutputScreen::CatchUp(const std::vector<SDL_Rect>& anew) {
    // Runs once for each buffer picked. A second copy, after a picture was drawn but not yet
    // committed, would put older pixels over it.
    if (!drawn_ || !std::exchange(behind_, false)) return;
    // The frames missed overlap (a fish moves a few pixels): each pixel is copied once. Most of
    // what the last frame changed changes again in this one, and is not copied at all.
    buffers_[static_cast<std::size_t>(*drawn_)].shm->CopyFrom(
        *buffers_[static_cast<std::size_t>(*damage_.Newest())].shm, catchUp_.Spans(damage_.Behind(*drawn_), anew));
}

void OutputScreen::Present(const std::vector<SDL_Rect>& changed) {
    for (const SDL_Rect& rect : changed) {
        // From the canvas's pixels to the buffer's: with the view at x 100, an x of 5 becomes 105.
        SDL_Rect at{rect.x + place_.view.x, rect.y + place_.view.y, rect.w, rect.h};
        // Noted before the blit, which may overwrite its destination rectangle with the clipped
        // one.
        damage_.Add(at);
        // A canvas of its own is copied over as it changes, into the pixels of the buffers.
        if (canvas_ && drawn_)
            SDL_BlitSurface(canvas_.get(), &rect, &buffers_[static_cast<std::size_t>(*drawn_)].shm->Pixels(), &at);
    }
    Flush();
}

void OutputScreen::Flush() {
    // While a frame callback is pending the changes stay in damage_, and the callback calls Flush
    // again.
    if (!drawn_ || frame_ || closed_ || !damage_.Pending()) return;
    Commit(*std::exchange(drawn_, std::nullopt));
}

void OutputScreen::Commit(int buffer) {
    // The acknowledgement has to reach the compositor before the commit that answers the
    // configure.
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
        // Nothing below shows through: the compositor need not draw it.
        wl_region* opaque = wl_compositor_create_region(globals_.compositor);
        // The region is in the surface's coordinates, hence the logical size. The compositor
        // copies it when it is set, so it can be destroyed at once.
        wl_region_add(opaque, 0, 0, logical_.width, logical_.height);
        wl_surface_set_opaque_region(surface_, opaque);
        wl_region_destroy(opaque);
        sizeToSet_ = false;
    }
    wl_surface_attach(surface_, buffers_[static_cast<std::size_t>(buffer)].shm->Buffer(), 0, 0);
    told_ = StripDamage(damage_.Changed(), told_, pixels_.height, kDamageStrips, kMostDamageRectangles);
    // Damage is told in buffer pixels here, so it needs no scaling.
    for (const SDL_Rect& rect : told_) wl_surface_damage_buffer(surface_, rect.x, rect.y, rect.w, rect.h);
    // The request takes effect with the next commit, so it must come before it.
    frame_ = wl_surface_frame(surface_);
    static constexpr wl_callback_listener kFrameListener{
        .done =
            [](void* data, wl_callback* callback, std::uint32_t) {
                wl_callback_destroy(callback);
                // Cleared before Flush, which would otherwise return at once and leave the waiting
                // picture unshown.
                Of(data)->frame_ = nullptr;
                Of(data)->Flush();
            },
    };
    wl_callback_add_listener(frame_, &kFrameListener, this);
    wl_surface_commit(surface_);
    // Comes after the damage was told, because it empties the list that Changed returns.
    damage_.Committed(buffer);
}

}  // namespace glimmer
