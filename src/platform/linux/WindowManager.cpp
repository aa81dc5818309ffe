#include "platform/linux/WindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace glimmer {

bool WindowManagerRunning() {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return false;
    // The manager names a window of its own on the root window; the name exists once one ran.
    const Atom check = XInternAtom(display.get(), "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    const bool named = XGetWindowProperty(display.get(), DefaultRootWindow(display.get()), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &value) == Success &&
                       type == XA_WINDOW && count == 1;
    if (value) XFree(value);
    return named;
}

}  // namespace glimmer
