#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace glimmer {

// What a buffer copies from the newest to catch up: the rectangles it is behind on, less the
// tiles the canvas is about to draw anew, each pixel once. Both come on the stage's grid of
// square tiles, so a mask of tiles does the work of a region at a fraction of its cost, and a
// tile only partly covered is copied.
class CatchUpArea {
public:
    // `canvas`: where the canvas lies in the buffer; its grid starts at its top left corner.
    void Reset(const SDL_Rect& canvas, int tileSide);
    // Spans along rows of tiles, in the buffer's pixels: of `behind` (in the buffer's pixels)
    // within the canvas, outside every tile that `anew` (in the canvas's pixels) covers whole.
    // Beyond the canvas every buffer is black alike.
    const std::vector<SDL_Rect>& Spans(const std::vector<SDL_Rect>& behind, const std::vector<SDL_Rect>& anew);

private:
    struct Tiles {
        int firstColumn, endColumn, firstRow, endRow;
    };
    // The part of `rect` (in the canvas's pixels) on the canvas; none when it lies beyond.
    std::optional<SDL_Rect> Clipped(const SDL_Rect& rect) const;
    // The tiles of a rectangle on the canvas: every one it touches, or only those it covers whole.
    Tiles TilesOf(const SDL_Rect& inside, bool whole) const;
    std::uint8_t* Row(int row) { return &done_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_)]; }

    SDL_Rect canvas_{};
    int side_ = 1, columns_ = 0, rows_ = 0;
    std::vector<std::uint8_t> done_;  // non-zero: drawn anew, or copied already
    std::vector<SDL_Rect> spans_;
};

}  // namespace glimmer
