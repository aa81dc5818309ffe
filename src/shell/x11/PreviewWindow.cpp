#include "shell/x11/PreviewWindow.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "display/sdl/BitmapCheck.h"
#include "model/AssetNames.h"
#include "platform/StandardError.h"
#include "platform/linux/HostWindow.h"
#include "platform/linux/InstallFolder.h"
#include "platform/linux/NoDisplay.h"
#include "platform/linux/XErrorTrap.h"
#include "shell/WindowIdText.h"

namespace glimmer {

namespace {

// The form's own colour, seen where the host is larger than the picture.
constexpr std::uint32_t kFormBackground = 0xD4D0C8;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDestroyer>;

// A 0xRRGGBB colour as a pixel of a true-colour visual.
unsigned long PixelOf(const Visual& visual, std::uint32_t rgb) {
    const auto channel = [](unsigned long mask, std::uint32_t value) -> unsigned long {
        if (mask == 0) return 0;
        const int shift = std::countr_zero(mask);
        const unsigned long maximum = mask >> shift;
        return ((value * maximum + 127) / 255) << shift;
    };
    return channel(visual.red_mask, rgb >> 16 & 0xFF) | channel(visual.green_mask, rgb >> 8 & 0xFF) |
           channel(visual.blue_mask, rgb & 0xFF);
}

// The still picture of the installation folder in the window's pixel format; none, said once on
// standard error, when it cannot be read or is not the size the preview is drawn at (a file of a
// few bytes may claim any size, and is not decoded then).
Image LoadPicture(Display* display, const XWindowAttributes& window) {
    const std::string path = FindInstallFolder() + std::string(kPreviewPicture);
    const SurfaceHandle loaded = ReadBitmap(path, {kPreviewWidth, kPreviewHeight});
    if (!loaded) {
        SayOnStandardError("the preview picture ", path, " could not be read: ", SDL_GetError());
        return nullptr;
    }
    if (window.visual->c_class != TrueColor) {
        SayOnStandardError("the preview window has no true-colour visual; the picture is left out");
        return nullptr;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgb(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0), SDL_FreeSurface);
    if (!rgb) return nullptr;
    Image image(XCreateImage(display, window.visual, static_cast<unsigned>(window.depth), ZPixmap, 0, nullptr,
                             static_cast<unsigned>(rgb->w), static_cast<unsigned>(rgb->h), 32, 0));
    if (!image) return nullptr;
    image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * rgb->h));
    if (!image->data) return nullptr;
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(rgb->pixels) + y * rgb->pitch);
        for (int x = 0; x < rgb->w; ++x) XPutPixel(image.get(), x, y, PixelOf(*window.visual, row[x] & 0xFFFFFF));
    }
    return image;
}

}  // namespace

int ShowPreview(std::string_view commandText) {
    const std::optional<std::uint32_t> id = WindowIdInText(commandText);
    if (!id) {
        SayOnStandardError("the preview needs the id of the window to draw in, as in /p 4194311 or /p 0x400007");
        return 2;
    }
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) {
        SayOnStandardError(NoDisplayReason());
        return 1;
    }
    Display* const x = display.get();
    // The host can go away at any moment, and the preview with it: requests about either window
    // then fail, which ends the preview instead of the program.
    XErrorTrap trap(x);
    const std::optional<HostWindow> host = FindHostWindow(x, *id);
    if (!host) {
        SayOnStandardError("no window ", *id, " on this display to draw the preview in");
        return 2;
    }
    const auto wentAway = [id] {
        SayOnStandardError("the window ", *id, " went away before the preview was shown");
        return 0;
    };

    // A child of the host at (0, 0), exactly the host's size; mapping a child takes no focus, and
    // keys and buttons it does not ask for go on to the host. Its destruction is asked for first,
    // so that the host's going away from then on is always told.
    const Window preview = XCreateSimpleWindow(x, host->id, 0, 0, static_cast<unsigned>(host->width),
                                               static_cast<unsigned>(host->height), 0, 0, 0);
    XSelectInput(x, preview, ExposureMask | StructureNotifyMask);
    XWindowAttributes window{};
    if (!XGetWindowAttributes(x, preview, &window)) return wentAway();
    if (window.visual->c_class == TrueColor) XSetWindowBackground(x, preview, PixelOf(*window.visual, kFormBackground));
    XStoreName(x, preview, "Preview");
    const Image picture = LoadPicture(x, window);
    const GC gc = XCreateGC(x, preview, 0, nullptr);
    XMapWindow(x, preview);
    if (trap.Caught()) return wentAway();

    // The server fills what was exposed with the background; the picture goes back over it.
    // The host destroying the window, or going away itself (which destroys its children), ends
    // the preview.
    for (;;) {
        XEvent event;
        XNextEvent(x, &event);
        if (event.type == Expose && event.xexpose.count == 0 && picture)
            XPutImage(x, preview, gc, picture.get(), 0, 0, 0, 0, static_cast<unsigned>(picture->width),
                      static_cast<unsigned>(picture->height));
        if (event.type == DestroyNotify && event.xdestroywindow.window == preview) break;
    }
    XFreeGC(x, gc);
    return 0;
}

}  // namespace glimmer
