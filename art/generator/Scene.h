#pragma once

#include "Gallery.h"

namespace glimmer::art {

// The pictures put together the way the running scene layers them, with the fish and bubbles
// caught at one moment: water, artifacts, fish 1, 3, 4, 5, bubbles, plants, fish 6, 7, the
// calendar (when asked for), fish 2, 8, 9.
Surface ComposeScene(const Gallery& gallery, bool withCalendar, int deviceScale);

}  // namespace glimmer::art
