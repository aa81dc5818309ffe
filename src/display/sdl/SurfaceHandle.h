#pragma once

#include <SDL.h>

#include <memory>

namespace glimmer {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
// An SDL surface owned alone: freed with its handle.
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace glimmer
