#include "platform/linux/HostWindow.h"

#include "platform/linux/XErrorTrap.h"

namespace glimmer {

std::optional<HostWindow> FindHostWindow(Display* display, unsigned long id) {
    // An id that names no window, or a window that just went away, answers for itself.
    XErrorTrap trap(display);
    XWindowAttributes attributes{};
    const Status found = XGetWindowAttributes(display, id, &attributes);
    if (!found || attributes.c_class != InputOutput) return std::nullopt;
    return HostWindow{id, attributes.width, attributes.height};
}

}  // namespace glimmer
