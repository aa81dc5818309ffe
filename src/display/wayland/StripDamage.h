#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace glimmer {

// The damage told to the compositor for a frame: what changed, widened to the whole height of
// the horizontal strips it lies in (`strips` of them over a picture `height` pixels tall) and
// to a few spans within each strip. A compositor redraws the damage of the frames its buffer
// missed (wlroots: one or two) together, and where that makes many rectangles (wlroots: more
// than 20) it redraws their whole bounding box. Strips that stay in place keep the damage of
// consecutive frames in the same bands, so that together they make hardly more rectangles than
// either; the narrowest gaps between spans are closed until this damage, alone and with `last`
// (that of the frame before), makes at most `most` rectangles.
std::vector<SDL_Rect> StripDamage(const std::vector<SDL_Rect>& changed, const std::vector<SDL_Rect>& last, int height,
                                  int strips, std::size_t most);

}  // namespace glimmer
