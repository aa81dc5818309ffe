#pragma once

#include "display/sdl/SurfaceHandle.h"

namespace glimmer {

// The picture (premultiplied ARGB8888, or RGB888) scaled to width x height once, with Cairo's
// good filter (bilinear, averaging when it shrinks), in the same format. Premultiplied
// colours keep transparent pixels from lending colour to the edges; an opaque picture has its
// edges continued outwards. The picture is used up (freed on return), so that a large one is
// held only once beside its scaled copy. nullptr when memory runs out.
SurfaceHandle ScaledPicture(SurfaceHandle picture, int width, int height);

}  // namespace glimmer
