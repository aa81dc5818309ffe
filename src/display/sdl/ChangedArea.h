#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "display/sdl/Picture.h"

namespace glimmer {

// The part of a stage that must be composed and shown again: rectangles gathered on a grid of
// square tiles, given back as few rectangles that do not overlap, so that many small changes
// close together (a column of bubbles) make a few, not hundreds.
class ChangedArea {
public:
    ChangedArea(int width, int height, int tileSide);

    void Add(const SDL_Rect& rect);
    // The blocks of a picture placed at `at` that show anything.
    void Add(SDL_Point at, const Coverage& shape);
    void AddEverything();
    bool Empty() const { return firstRow_ > lastRow_; }
    // Every tile touched, inside the stage.
    std::vector<SDL_Rect> Rectangles() const;
    void Clear();

private:
    int width_, height_, tileSide_, columns_, rows_;
    std::vector<std::uint8_t> tiles_;  // row by row; non-zero where changed
    int firstRow_, lastRow_;           // the rows of tiles touched, first > last when none
};

}  // namespace glimmer
