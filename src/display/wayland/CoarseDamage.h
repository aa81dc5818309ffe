#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace glimmer {

// A few rectangles covering the changed ones, as the damage told to the compositor: rectangles
// that touch become their bounding box, then the two whose bounding box adds the least area, until
// at most `most` are left (at least one). A compositor redraws the damage of its last few frames
// together, and where that makes many rectangles (wlroots: more than 20) it redraws their whole
// bounding box: a few boxes around the fish and the bubbles cost it far less than the few hundred
// exact rectangles spread over the picture.
std::vector<SDL_Rect> CoarseDamage(const std::vector<SDL_Rect>& changed, std::size_t most);

}  // namespace glimmer
