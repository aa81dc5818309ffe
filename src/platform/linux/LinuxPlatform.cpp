#include "platform/linux/LinuxPlatform.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/MessageText.h"
#include "platform/StandardError.h"
#include "platform/linux/ChildrenEndWithUs.h"
#include "platform/linux/InstallFolder.h"
#include "platform/linux/NoDisplay.h"
#include "platform/linux/VideoStart.h"
#include "platform/linux/XErrorTrap.h"

namespace glimmer {

namespace {

// One lock per executable, as "another instance" means another process of this same file:
// a second build or installation of the program is a program of its own.
std::string InstanceName() {
    const std::string self = ExecutablePath().string();
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a: stable from one run to the next
    for (unsigned char c : self) hash = (hash ^ c) * 1099511628211ULL;
    char name[32];
    std::snprintf(name, sizeof name, "Pelmora1-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

}  // namespace

LinuxPlatform::LinuxPlatform() : instances_(InstanceLock::DefaultFolder(), InstanceName()) {}

LinuxPlatform::~LinuxPlatform() {
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool LinuxPlatform::VideoReady() {
    if (!videoStarted_ && !videoFailed_) {
        videoStarted_ = StartVideo();
        videoFailed_ = !videoStarted_;
    }
    return videoStarted_;
}

ScreenSize LinuxPlatform::DesktopSize() {
    SDL_DisplayMode mode{};
    if (!VideoReady() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
    return {mode.w, mode.h};
}

std::vector<DisplayMode> LinuxPlatform::DisplayModes() {
    std::vector<DisplayMode> modes;
    if (!VideoReady()) return modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, i, &mode) == 0)
            modes.push_back({mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format))});
    }
    return modes;
}

int LinuxPlatform::DesktopDepth() {
    SDL_DisplayMode mode{};
    if (!VideoReady() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
    return static_cast<int>(SDL_BITSPERPIXEL(mode.format));
}

void LinuxPlatform::LeaveScreenToHost() {
    hosted_ = true;
    // SDL would otherwise keep the display from blanking as soon as its video starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

int LinuxPlatform::ShowCursor(bool show) {
    cursorCount_ += show ? 1 : -1;
    if (!hosted_ && VideoReady()) SDL_ShowCursor(cursorCount_ >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return cursorCount_;
}

void LinuxPlatform::KeepDisplayAwake(bool keepAwake) {
    if (hosted_) return;
    if (compositorKeepAwake_) return compositorKeepAwake_(keepAwake);
    // SDL keeps the display awake as soon as its video starts unless told otherwise first.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, keepAwake ? "0" : "1");
    if (!videoStarted_) return;
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool LinuxPlatform::ShowMessage(const std::string& title, const std::string& text, bool critical) {
    const Uint32 flags = critical ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // The box is as wide as its longest line: long lines would run off a small screen.
    const std::string lines = WrapMessageText(text);
    if (!hosted_ && VideoReady()) {
        // SDL shows the box from a child process, which must not outlive this one.
        const ChildrenEndWithUs box;
        if (SDL_ShowSimpleMessageBox(flags, title.c_str(), lines.c_str(), nullptr) == 0) return true;
    }
    SayOnStandardError(title, ": ", text);
    return false;
}

namespace {

// A window's title, empty when it has none or went away meanwhile.
class TitleReader {
public:
    explicit TitleReader(Display* display)
        : display_(display),
          netWmName_(XInternAtom(display, "_NET_WM_NAME", True)),
          utf8_(XInternAtom(display, "UTF8_STRING", True)) {}

    std::string operator()(Window window) const {
        if (netWmName_ != None && utf8_ != None) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(display_, window, netWmName_, 0, 1024, False, utf8_, &type, &format, &count, &after,
                                   &data) == Success &&
                data) {
                std::string title(reinterpret_cast<char*>(data), count);
                XFree(data);
                if (!title.empty()) return title;
            }
        }
        char* name = nullptr;
        std::string title;
        if (XFetchName(display_, window, &name) && name) {
            title = name;
            XFree(name);
        }
        return title;
    }

private:
    Display* display_;
    Atom netWmName_;
    Atom utf8_;
};

// Top-level windows: the root's children and, under a window manager that frames them,
// the children of those frames.
bool FindTitle(Display* display, const TitleReader& titleOf, Window window, const std::string& title, int depth) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
    std::unique_ptr<Window, int (*)(void*)> owned(children, XFree);
    for (unsigned int i = 0; i < count; ++i) {
        if (titleOf(children[i]) == title) return true;
        if (depth > 1 && FindTitle(display, titleOf, children[i], title, depth - 1)) return true;
    }
    return false;
}

}  // namespace

void LinuxPlatform::DisplayCloser::operator()(Display* display) const { XCloseDisplay(display); }

Display* LinuxPlatform::XDisplay() {
    if (!display_) display_.reset(XOpenDisplay(nullptr));
    return display_.get();
}

std::string LinuxPlatform::WhyNoDisplay() {
    return InWaylandSession() || XDisplay() ? std::string() : NoDisplayReason();
}

bool LinuxPlatform::TopLevelWindowExists(const std::string& title) {
    Display* const display = XDisplay();
    if (!display) return false;
    // The windows of other programs come and go while they are read: one that went away after
    // the list was made is passed over.
    XErrorTrap trap(display);
    return FindTitle(display, TitleReader(display), DefaultRootWindow(display), title, 2);
}

bool LinuxPlatform::AnotherInstanceRuns() { return instances_.OthersRunning(); }

}  // namespace glimmer
