/*
 * Judges the display from environment variables alone, read afresh at each call; one set to an
 * empty string counts as unset.
 */
#include "platform/linux/NoDisplay.h"

#include <cstdlib>

namespace glimmer {

std::string NoDisplayReason() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return "no display: DISPLAY is not set";
    return std::string("cannot open display \"") + name + "\"";
}

bool InWaylandSession() {
    const char* session = std::getenv("WAYLAND_DISPLAY");
    return session && *session;
}

}  // namespace glimmer
