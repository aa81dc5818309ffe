#pragma once

#include <vector>

namespace glimmer {

// A monitor's part of the X screen, in pixels of the screen.
struct MonitorArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const MonitorArea&) const = default;
};

// The monitors of the X display that DISPLAY names, as its Xinerama extension lists them (on
// Xorg it follows RandR: each active output, or the monitors set up with xrandr --setmonitor).
// Empty when there is no display or it cannot say.
std::vector<MonitorArea> DesktopMonitors();

}  // namespace glimmer
