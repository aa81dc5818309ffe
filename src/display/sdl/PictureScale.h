#pragma once

#include "display/sdl/SurfaceHandle.h"

namespace glimmer {

// The picture (premultiplied ARGB8888, or RGB888) scaled to width x height once, with Cairo's
// good filter (bilinear, averaging when it shrinks), in the same format. Premultiplied
// colours keep transparent pixels from lending colour to the edges; an opaque picture has its
// edges continued outwards. The picture is used up (freed on return), so that a large one is
// held only once beside its scaled copy. nullptr when memory runs out.
SurfaceHandle ScaledPicture(SurfaceHandle picture, int width, int height);

// Rows `first` on of a picture of `whole` rows (premultiplied ARGB8888, or RGB888), scaled the
// same way straight onto `onto` (RGB888, RGB565 or ARGB8888) as the whole picture filling the
// rectangle `at` would be, within `clip` alone: blended over what is there when it has an alpha
// channel, else covering it. The rows read must reach a few beyond those that show in `clip`,
// which the filter mixes in. For a picture drawn once, which then need not be held scaled.
// False when `onto` has another format or memory runs out.
bool DrawScaled(const SDL_Surface& rows, int first, int whole, SDL_Surface& onto, SDL_Rect at, SDL_Rect clip);

}  // namespace glimmer
