#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "display/sdl/Picture.h"
#include "display/sdl/Presenter.h"
#include "display/sdl/SurfaceHandle.h"
#include "display/wayland/BufferDamage.h"
#include "display/wayland/CatchUpArea.h"
#include "display/wayland/ShmBuffer.h"
#include "display/wayland/WaylandGlobals.h"

namespace glimmer {

// One output of the compositor and the scene's surface over all of it, opaque: an overlay of the
// layer shell, or a full-screen toplevel where there is none. The stage is composed at the
// output's scale (fractional where the compositor offers it) right in one of its shared memory
// buffers, the one drawn next, after it has caught up from the newest on what it missed (where the
// stage's pixels have another format, in a canvas of their own copied over as they change). The
// buffer is committed when the compositor asks for a frame, with a few boxes around what changed
// as damage.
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

    // The canvas at the surface's present size; no surface until the compositor has sized it, or
    // while it holds every buffer.
    Presenter::Canvas Prepare(Uint32 pixelFormat);
    // Brings the buffer drawn next up to date with the newest, except where the canvas is about
    // to be drawn anew (in its own pixels).
    void CatchUp(const std::vector<SDL_Rect>& anew);
    // The canvas changed there (in its own pixels).
    void Present(const std::vector<SDL_Rect>& changed);
    // Commits the buffer drawn when the compositor is ready for a frame.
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
    struct Buffer {
        std::unique_ptr<ShmBuffer> shm;
        SurfaceHandle stage;  // the view's part of it: the stage and its margins
    };
    // How many 120ths of a pixel of the buffer make a logical pixel.
    int Scale120() const;
    // The buffer the next picture goes into; nullptr while the compositor holds them all.
    Buffer* Drawn();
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

    std::optional<Configure> asked_;                // the last configure not yet adopted
    std::optional<std::uint32_t> toAck_;            // the configure adopted, acknowledged with the next commit
    Size logical_;                                  // the surface's size in logical pixels
    Size pixels_;                                   // the buffers' size
    int scaleShown_ = 0;                            // the Scale120 the buffers were made for
    Uint32 pixelFormat_ = SDL_PIXELFORMAT_UNKNOWN;  // the stage's, once sized
    bool sizeToSet_ = false;    // the viewport or buffer scale and the opaque region follow with the next commit
    bool freshToTell_ = false;  // the stage composed next starts from nothing
    StagePlace place_;
    SurfaceHandle canvas_;  // only for a stage whose pixels are not the buffers' format
    std::vector<Buffer> buffers_;
    std::optional<int> drawn_;  // the buffer the picture goes into until it is committed
    bool behind_ = false;       // and it has yet to catch up with the newest
    // Two in turn; a third is made only when the next picture comes before the compositor has
    // let go of the buffer shown before the last.
    BufferDamage damage_{3};
    CatchUpArea catchUp_;           // on the stage's grid of tiles
    std::vector<SDL_Rect> told_;    // the damage of the last commit
    wl_callback* frame_ = nullptr;  // the frame asked for, until the compositor is ready for the next
    zwp_idle_inhibitor_v1* inhibitor_ = nullptr;
};

}  // namespace glimmer
