#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "display/sdl/Presenter.h"
#include "display/sdl/SurfaceHandle.h"
#include "display/wayland/BufferDamage.h"
#include "display/wayland/ShmBuffer.h"
#include "display/wayland/WaylandGlobals.h"

namespace glimmer {

// One output of the compositor and the scene's surface over all of it: an overlay of the layer
// shell, or a full-screen toplevel where there is none. The stage is composed in a canvas at
// the output's scale (fractional where the compositor offers it) and copied into two shared
// memory buffers as it changes; a buffer is committed when the compositor asks for a frame, with
// only what changed as damage.
class OutputScreen {
public:
    OutputScreen(const WaylandGlobals& globals, wl_output* output, std::uint32_t name);
    ~OutputScreen();
    OutputScreen(const OutputScreen&) = delete;
    OutputScreen& operator=(const OutputScreen&) = delete;

    // The registry's name of the output.
    std::uint32_t Name() const { return name_; }
    // In Hz; 0 while unknown.
    int RefreshRate() const { return refreshMilliHertz_ / 1000; }
    // The compositor will not show the surface any more (its output went away).
    bool Closed() const { return closed_; }
    // The user asked to close the full-screen toplevel.
    bool CloseAsked() const { return closeAsked_; }

    // The canvas at the surface's present size; no surface until the compositor has sized it.
    Presenter::Canvas Prepare(Uint32 pixelFormat);
    // The canvas changed there (in its own pixels).
    void Present(const std::vector<SDL_Rect>& changed);
    // Commits what changed when the compositor is ready for a frame and a buffer is free.
    void Flush();
    // Holds an idle inhibitor of `manager` while the surface is shown; nullptr: none.
    void InhibitIdle(zwp_idle_inhibit_manager_v1* manager);

private:
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    struct Configure {
        std::uint32_t serial;
        Size size;
    };
    void MakeLayerSurface();
    void MakeToplevel();
    // The compositor sized the surface (in its logical pixels).
    void Configured(std::uint32_t serial, Size size);
    // How many 120ths of a pixel of the buffer make a logical pixel.
    int Scale120() const;
    // Copies where a buffer is behind the canvas, the bars around the stage in black.
    void BringUpToDate(SDL_Surface& buffer, const std::vector<SDL_Rect>& behind);
    void Commit(int buffer);

    const WaylandGlobals& globals_;
    wl_output* output_;
    std::uint32_t name_;
    int outputScale_ = 1;
    int refreshMilliHertz_ = 0;
    Size mode_;  // the output's mode, in its pixels

    wl_surface* surface_ = nullptr;
    wp_fractional_scale_v1* fractional_ = nullptr;
    wp_viewport* viewport_ = nullptr;
    int fractionalScale_ = 0;  // 120ths, once the compositor said
    LayerSurfaceEvents layerEvents_{};
    zwlr_layer_surface_v1* layer_ = nullptr;
    xdg_surface* xdgSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    Size toplevelSize_;
    bool closed_ = false;
    bool closeAsked_ = false;

    std::optional<Configure> asked_;      // the last configure not yet adopted
    std::optional<std::uint32_t> toAck_;  // the configure adopted, acknowledged with the next commit
    Size logical_;                        // the surface's size in logical pixels
    Size pixels_;                         // the buffers' size
    int scaleShown_ = 0;                  // the Scale120 the buffers were made for
    bool sizeToSet_ = false;              // the viewport or buffer scale follows with the next commit
    StagePlace place_;
    SurfaceHandle canvas_;
    std::vector<std::unique_ptr<ShmBuffer>> buffers_;
    BufferDamage damage_{2};
    wl_callback* frame_ = nullptr;  // the frame asked for, until the compositor is ready for the next
    zwp_idle_inhibitor_v1* inhibitor_ = nullptr;
};

}  // namespace glimmer
