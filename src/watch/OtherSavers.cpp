/*
 * Looks for a screen saver that already runs, first through the X display and then on the session
 * bus, and derives a lock name from the display the session uses. The X part finds a marker
 * property on the root window or one of its direct children.
 */
#include "watch/OtherSavers.h"

#include <X11/Xlib.h>

#include <string_view>

#include "platform/linux/XErrorTrap.h"
#include "watch/SessionBus.h"

namespace glimmer {

namespace {

bool HasProperty(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // A length of 0 fetches none of the value, because only its existence matters: an absent
    // property comes back as Success with the type None, so both must be checked.
    const int got = XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &type, &format, &items,
                                       &after, &data);
    if (data) XFree(data);
    return got == Success && type != None;
}

// XScreenSaver's daemon marks one window, a child of the root, with its version.
bool XScreenSaverRuns(Display* display) {
    // With True the atom is looked up but not created; if no client has ever made it, no window
    // can carry the property and the walk over the windows is spared.
    const Atom version = XInternAtom(display, "_SCREENSAVER_VERSION", True);
    if (version == None) return false;
    const XErrorTrap trap(display);  // a window may go while it is looked at
    const Window root = DefaultRootWindow(display);
    Window rootReturn = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return false;
    bool found = HasProperty(display, root, version);
    for (unsigned int i = 0; i < count && !found; ++i) found = HasProperty(display, children[i], version);
    if (children) XFree(children);
    return found;
}

}  // namespace

std::string OtherScreenSaver(Display* display, const SessionBus* bus) {
    if (display && XScreenSaverRuns(display)) return "XScreenSaver";
    if (bus && bus->NameHasOwner("org.mate.ScreenSaver")) return "MATE's screen saver";
    return {};
}

std::string WatchLockName(const char* waylandDisplay, const char* display) {
    std::string key;
    if (waylandDisplay && *waylandDisplay) {
        key = "wayland-display-" + std::string(waylandDisplay);
    } else if (display && *display) {
        std::string_view name = display;
        // ":0" and ":0.0" are one display.
        const auto colon = name.rfind(':');
        // The search for the dot starts at the colon, so dots in a host name survive: "a.b:0.0"
        // becomes "a.b:0", and ":0.1" becomes ":0".
        const auto dot = name.find('.', colon == std::string_view::npos ? 0 : colon);
        if (colon != std::string_view::npos && dot != std::string_view::npos) name = name.substr(0, dot);
        key = "x-display-" + std::string(name);
    }
    // A file name: a Wayland socket may be given as a path.
    for (char& c : key)
        if (c == '/') c = '_';
    return "watch-" + key;
}

}  // namespace glimmer
