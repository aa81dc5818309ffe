#pragma once

#include <string>

namespace glimmer {

// Why the X display that DISPLAY names could not be opened, in words for the user:
// "no display: DISPLAY is not set" or "cannot open display \":77\"".
std::string NoDisplayReason();

}  // namespace glimmer
