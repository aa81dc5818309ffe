#pragma once

#include "scene/sdl/SurfaceHandle.h"

namespace glimmer {

// The picture (ARGB8888 or RGB888) scaled to width x height once, with Cairo's good filter
// (bilinear, averaging when it shrinks), in the same format. A picture with an alpha channel is
// scaled with its colours premultiplied, so that transparent pixels lend no colour to the
// edges; an opaque one has its edges continued outwards. The picture is used up (premultiplied
// in place, not copied, and freed on return), so that a large one is held only once beside
// its scaled copy. nullptr when memory runs out.
SurfaceHandle ScaledPicture(SurfaceHandle picture, int width, int height);

}  // namespace glimmer
