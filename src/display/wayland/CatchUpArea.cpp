/*
 * Works out what to copy into an older buffer by marking tiles in a byte mask and walking the
 * outdated rectangles one row of tiles at a time. Tiles the new drawing covers whole are marked
 * first, so the walk skips them; tiles copied whole are marked along the way, so later rectangles
 * skip those too. Reset must come first, since it sizes the mask.
 */
#include "display/wayland/CatchUpArea.h"

#include <algorithm>

namespace glimmer {

void CatchUpArea::Reset(const SDL_Rect& canvas, int tileSide) {
    canvas_ = canvas;
    side_ = tileSide;
    // Rounded up: a canvas 100 pixels wide with tiles of 16 has 7 columns, the last only 4 pixels
    // wide.
    columns_ = (canvas.w + tileSide - 1) / tileSide;
    rows_ = (canvas.h + tileSide - 1) / tileSide;
    done_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

std::optional<SDL_Rect> CatchUpArea::Clipped(const SDL_Rect& rect) const {
    const SDL_Rect bounds{0, 0, canvas_.w, canvas_.h};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&rect, &bounds, &inside)) return std::nullopt;
    return inside;
}

// With tiles of 16, a rectangle from x 10 to 40 touches columns 0 to 2 (end 3) but covers only
// column 1 whole (first 1, end 2).
CatchUpArea::Tiles CatchUpArea::TilesOf(const SDL_Rect& inside, bool whole) const {
    const int right = inside.x + inside.w, bottom = inside.y + inside.h;
    if (!whole) return {inside.x / side_, (right - 1) / side_ + 1, inside.y / side_, (bottom - 1) / side_ + 1};
    // The last column and row of tiles end at the canvas's edge.
    const auto end = [this](int edge, int limit, int count) { return edge == limit ? count : edge / side_; };
    return {(inside.x + side_ - 1) / side_, end(right, canvas_.w, columns_), (inside.y + side_ - 1) / side_,
            end(bottom, canvas_.h, rows_)};
}

const std::vector<SDL_Rect>& CatchUpArea::Spans(const std::vector<SDL_Rect>& behind,
                                                const std::vector<SDL_Rect>& anew) {
    std::fill(done_.begin(), done_.end(), 0);
    spans_.clear();
    for (const SDL_Rect& rect : anew) {
        const std::optional<SDL_Rect> inside = Clipped(rect);
        if (!inside) continue;
        const Tiles tiles = TilesOf(*inside, true);
        // A small rectangle may cover no tile: from x 2 to 10 the first column is 1 and the end 0,
        // and the max keeps the fill from running backwards.
        for (int row = tiles.firstRow; row < tiles.endRow; ++row)
            std::fill(Row(row) + tiles.firstColumn, Row(row) + std::max(tiles.endColumn, tiles.firstColumn), 1);
    }
    for (const SDL_Rect& inBuffer : behind) {
        const std::optional<SDL_Rect> inside =
            Clipped({inBuffer.x - canvas_.x, inBuffer.y - canvas_.y, inBuffer.w, inBuffer.h});
        if (!inside) continue;
        const SDL_Rect& rect = *inside;
        const Tiles touched = TilesOf(rect, false);
        const Tiles covered = TilesOf(rect, true);
        for (int row = touched.firstRow; row < touched.endRow; ++row) {
            std::uint8_t* done = Row(row);
            const int top = std::max(rect.y, row * side_), bottom = std::min(rect.y + rect.h, (row + 1) * side_);
            const bool rowCovered = row >= covered.firstRow && row < covered.endRow;
            for (int column = touched.firstColumn; column < touched.endColumn;) {
                if (done[column]) {
                    ++column;
                    continue;
                }
                const int first = column;
                for (; column < touched.endColumn && !done[column]; ++column)
                    // A tile only partly copied may be copied again for another rectangle.
                    if (rowCovered && column >= covered.firstColumn && column < covered.endColumn) done[column] = 1;
                // The run of tiles is trimmed to the rectangle, which may begin or end inside a
                // tile.
                const int from = std::max(rect.x, first * side_), to = std::min(rect.x + rect.w, column * side_);
                spans_.push_back({from + canvas_.x, top + canvas_.y, to - from, bottom - top});
            }
        }
    }
    return spans_;
}

}  // namespace glimmer
