#include "display/sdl/SceneWindows.h"

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <string_view>

#include "display/sdl/MemoryPages.h"
#include "platform/linux/HostWindow.h"
#include "platform/linux/Monitors.h"
#include "platform/linux/NoDisplay.h"
#include "platform/linux/VideoStart.h"
#include "platform/linux/WindowManager.h"

namespace glimmer {

namespace {

class WindowsOverMonitors final : public SceneWindows {
public:
    ~WindowsOverMonitors() override { Close(); }

    std::vector<SDL_Window*> Open() override {
        Close();
        // The scene stays on screen when another window takes the focus; input decides when it ends.
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        const bool managed = std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || WindowManagerRunning();
        for (const MonitorArea& monitor : Monitors()) {
            // The window starts as large as its monitor, so that it covers it also where no
            // window manager is there to make it full screen (SDL would wait 100 ms for one).
            const Uint32 fullScreen = managed && SdlKnows(monitor) ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
            if (SDL_Window* window = SDL_CreateWindow("Glimmerdeep", monitor.x, monitor.y, monitor.width,
                                                      monitor.height, fullScreen | SDL_WINDOW_BORDERLESS))
                windows_.push_back(window);
        }
        return windows_;
    }

    Change Check() override { return Change::Same; }

private:
    // The X server's monitors (SDL lists only RandR outputs, and misses Xinerama heads and
    // monitors set up on one output); elsewhere (Wayland) SDL's displays.
    static std::vector<MonitorArea> Monitors() {
        std::vector<MonitorArea> monitors;
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") monitors = DesktopMonitors();
        if (!monitors.empty()) return monitors;
        for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
            SDL_Rect bounds{};
            if (SDL_GetDisplayBounds(display, &bounds) == 0)
                monitors.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
        }
        if (monitors.empty()) monitors.push_back({0, 0, 800, 600});
        return monitors;
    }

    static bool SdlKnows(const MonitorArea& monitor) {
        for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
            SDL_Rect bounds{};
            if (SDL_GetDisplayBounds(display, &bounds) == 0 &&
                MonitorArea{bounds.x, bounds.y, bounds.w, bounds.h} == monitor)
                return true;
        }
        return false;
    }

    void Close() {
        for (SDL_Window* window : windows_) SDL_DestroyWindow(window);
        windows_.clear();
    }

    std::vector<SDL_Window*> windows_;
};

// Requests about the host's window fail once it went away, on SDL's connection as on ours (a
// picture sent just before, or SDL taking a window that was destroyed meanwhile); Xlib's default
// handler would end the program on them. Errors about anything else go on as before.
std::atomic<unsigned long> hostedWindow{None};
XErrorHandler errorsBeforeHosting = nullptr;
int IgnoreErrorsAboutHostedWindow(Display* display, XErrorEvent* error) {
    if (error->resourceid == hostedWindow) return 0;
    return errorsBeforeHosting ? errorsBeforeHosting(display, error) : 0;
}

class HostsWindow final : public SceneWindows {
public:
    explicit HostsWindow(unsigned long id) : id_(id), display_(XOpenDisplay(nullptr)) {}
    ~HostsWindow() override {
        Close();
        if (display_) XCloseDisplay(display_);
    }

    std::vector<SDL_Window*> Open() override {
        Close();
        if (!display_) {
            SDL_SetError("%s", NoDisplayReason().c_str());
            return {};
        }
        const std::optional<HostWindow> host = FindHostWindow(display_, id_);
        if (!host) return WentAway();
        width_ = host->width;
        height_ = host->height;
        hostedWindow = id_;
        if (!errorsBeforeHosting) errorsBeforeHosting = XSetErrorHandler(IgnoreErrorsAboutHostedWindow);
        // SDL takes a window it did not make as it is: it selects none of its input, and
        // destroying the SDL window leaves the host's window alone.
        window_ = SDL_CreateWindowFrom(reinterpret_cast<const void*>(id_));
        // A window that went away while SDL took it gave SDL no size to go by: it is not drawn in.
        if (!FindHostWindow(display_, id_)) return WentAway();
        if (!window_) return {};
        return {window_};
    }

    Change Check() override {
        if (gone_) return Change::Gone;
        // Asked of the server a few times a second: soon enough to follow a resize.
        const auto now = std::chrono::steady_clock::now();
        if (!display_ || now < nextCheck_) return Change::Same;
        nextCheck_ = now + std::chrono::milliseconds(100);
        const std::optional<HostWindow> host = FindHostWindow(display_, id_);
        if (!host) {
            NoteGone();
            return Change::Gone;
        }
        return host->width == width_ && host->height == height_ ? Change::Same : Change::Resized;
    }

private:
    void Close() {
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    }

    void NoteGone() {
        gone_ = true;
        SDL_SetError("the host's window 0x%lx went away", id_);
    }

    std::vector<SDL_Window*> WentAway() {
        Close();
        NoteGone();
        return {};
    }

    unsigned long id_;
    Display* display_;
    SDL_Window* window_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool gone_ = false;
    std::chrono::steady_clock::time_point nextCheck_{};
};

class WindowScreens final : public SceneScreens {
public:
    explicit WindowScreens(std::unique_ptr<SceneWindows> windows) : windows_(std::move(windows)) {}
    ~WindowScreens() override {
        // The windows go before SDL's video.
        windows_.reset();
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Start() override { return videoStarted_ = videoStarted_ || StartVideo(); }

    std::vector<std::unique_ptr<Presenter>> Open(Uint32 pixelFormat) override {
        std::vector<std::unique_ptr<Presenter>> presenters;
        first_ = nullptr;
        for (SDL_Window* window : windows_->Open())
            if (std::unique_ptr<Presenter> presenter = OpenPresenter(*window, pixelFormat)) {
                // A framebuffer (without a renderer) is shared memory, else had page by page as it
                // is first filled.
                if (SDL_Surface* framebuffer = SDL_GetRenderer(window) ? nullptr : SDL_GetWindowSurface(window))
                    TakePagesAtOnce(*framebuffer);
                if (!first_) first_ = window;
                presenters.push_back(std::move(presenter));
            }
        return presenters;
    }

    Change Check() override { return windows_->Check(); }

    int RefreshRate() const override {
        SDL_DisplayMode mode{};
        return first_ && SDL_GetWindowDisplayMode(first_, &mode) == 0 ? mode.refresh_rate : 0;
    }

private:
    std::unique_ptr<SceneWindows> windows_;
    bool videoStarted_ = false;
    SDL_Window* first_ = nullptr;  // of the windows shown
};

}  // namespace

std::unique_ptr<SceneScreens> ScreensIn(std::unique_ptr<SceneWindows> windows) {
    return std::make_unique<WindowScreens>(std::move(windows));
}

std::unique_ptr<SceneWindows> MonitorWindows() { return std::make_unique<WindowsOverMonitors>(); }

std::unique_ptr<SceneWindows> HostWindowOf(unsigned long id) { return std::make_unique<HostsWindow>(id); }

HostWindowLookup LookForHostWindow(unsigned long id) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return HostWindowLookup::NoDisplay;
    const bool found = FindHostWindow(display, id).has_value();
    XCloseDisplay(display);
    return found ? HostWindowLookup::Found : HostWindowLookup::NoSuchWindow;
}

}  // namespace glimmer
