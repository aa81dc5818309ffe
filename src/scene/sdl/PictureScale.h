#pragma once

#include "scene/sdl/SurfaceHandle.h"

namespace glimmer {

// The picture scaled to width x height once, with Cairo's good filter (bilinear, averaging
// when it shrinks). A picture with an alpha channel (ARGB8888) is scaled with its colours
// premultiplied, so that transparent pixels lend no colour to the edges, and comes back in
// ARGB8888; any other comes back in RGB888, its edges continued outwards. nullptr when
// memory runs out.
SurfaceHandle ScaledPicture(const SDL_Surface& picture, int width, int height);

}  // namespace glimmer
