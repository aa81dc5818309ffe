#pragma once

#include <string>

namespace glimmer {

// Why the X display that DISPLAY names could not be opened, in words for the user:
// "no display: DISPLAY is not set" or "cannot open display \":77\"".
std::string NoDisplayReason();

// Whether WAYLAND_DISPLAY names a Wayland session, which is a display too, with or without X.
bool InWaylandSession();

}  // namespace glimmer
