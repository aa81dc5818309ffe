#pragma once

#include <SDL.h>

#include <string>

#include "display/sdl/BitmapCheck.h"

namespace glimmer {

// The pixels of `part` of a bitmap file that claims exactly `size`, as ReadBitmap reads the
// whole. Of a plain file (8, 24 or 32 bits a pixel, not packed) only the rows and columns of the
// part are read, so that a strip of a large picture costs no more than the strip; any other is
// read whole and the part cut out of it. nullptr, with SDL's error set, when it cannot be read.
SurfaceHandle ReadBitmapPart(const std::string& fileName, BitmapSize size, SDL_Rect part);

}  // namespace glimmer
