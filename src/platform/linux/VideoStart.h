#pragma once

namespace glimmer {

// Starts SDL's video (counted: pair with SDL_QuitSubSystem(SDL_INIT_VIDEO)). false, with
// SDL's error set, when no display can be reached: SDL then falls back to a display in
// memory that nobody sees, which counts only when SDL_VIDEODRIVER asks for it (as tests do).
bool StartVideo();

}  // namespace glimmer
