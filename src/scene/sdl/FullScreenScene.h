#pragma once

#include "platform/Platform.h"

namespace glimmer {

// Runs the aquarium full screen on the real display, sound, store and clock until input or a
// termination signal ends it, then ends the process with its exit status. Returns the exit
// status only when the scene could not start.
int RunFullScreenScene(Platform& platform);

}  // namespace glimmer
