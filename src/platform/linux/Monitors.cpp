/*
 * Asks Xinerama for the monitor rectangles over an X connection of its own, which closes on every
 * return.
 */
#include "platform/linux/Monitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xinerama.h>

#include <memory>

namespace glimmer {

std::vector<MonitorArea> DesktopMonitors() {
    std::vector<MonitorArea> areas;
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display || !XineramaIsActive(display.get())) return areas;
    int count = 0;
    XineramaScreenInfo* screens = XineramaQueryScreens(display.get(), &count);
    for (int i = 0; i < count; ++i)
        areas.push_back({screens[i].x_org, screens[i].y_org, screens[i].width, screens[i].height});
    // Xlib allocated this array; the areas hold copies of its numbers, so they outlive it.
    if (screens) XFree(screens);
    return areas;
}

}  // namespace glimmer
