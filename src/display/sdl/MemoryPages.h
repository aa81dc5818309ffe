#pragma once

#include <SDL.h>

namespace glimmer {

// Has SDL back its large blocks (the pictures' pixels, a few megabytes each) with huge pages
// where the system gives them on request: a picture is then made with a page fault every 2 MB
// instead of every 4 KB, which on a virtual machine took half of the time to the first frame.
// Once per process; blocks SDL took before stay valid.
void BackLargeSdlBlocksWithHugePages();

// Has the system give a surface all the pages of its pixels in one call, ready to be written,
// instead of one page fault at a time as they are first written: for a window's framebuffer in
// shared memory (33 MB at 3840 x 2160), which takes no huge pages. Nothing where the system
// cannot.
void TakePagesAtOnce(const SDL_Surface& surface);

// A new surface whose pixels are left as the system gives them, for a maker that writes every
// one: SDL clears a new surface's pixels first, a pass over megabytes that a picture read or
// scaled straight after does not need. Freed with SDL_FreeSurface as any other; nullptr when
// memory runs out.
SDL_Surface* NewUnclearedSurface(int width, int height, Uint32 pixelFormat);

}  // namespace glimmer
