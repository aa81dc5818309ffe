#include "platform/linux/HostWindow.h"

namespace glimmer {

namespace {

// The failed request answers for itself; Xlib's default handler would end the program.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::optional<HostWindow> FindHostWindow(Display* display, unsigned long id) {
    XSync(display, False);
    const XErrorHandler previous = XSetErrorHandler(IgnoreError);
    XWindowAttributes attributes{};
    const Status found = XGetWindowAttributes(display, id, &attributes);
    XSetErrorHandler(previous);
    if (!found || attributes.c_class != InputOutput) return std::nullopt;
    return HostWindow{id, attributes.width, attributes.height};
}

}  // namespace glimmer
