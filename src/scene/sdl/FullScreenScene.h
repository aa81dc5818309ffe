#pragma once

#include "platform/Platform.h"

namespace glimmer {

// Runs the aquarium full screen on the real display, sound, store and clock until input
// ends it. Returns the program's exit status.
int RunFullScreenScene(Platform& platform);

}  // namespace glimmer
