#pragma once

#include "Gallery.h"
#include "World.h"

namespace glimmer::art {

// The pictures put together the way the running scene layers them, with the fish and bubbles
// caught at one moment: water, artifacts, fish 1, 3, 4, 5, bubbles, plants, fish 6, 7, the
// calendar (when asked for, in the view's corner), fish 2, 8, 9. `view` is the part of the world
// a screen shows: the stage, or the stage with the scenery around it on screens of other shapes.
Surface ComposeScene(const Gallery& gallery, Region view, bool withCalendar, int deviceScale);

}  // namespace glimmer::art
