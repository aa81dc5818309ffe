/*
 * Marks changed pixels on a coarse grid of tiles and turns the marked tiles back into rectangles.
 * Both the shape overload and AddEverything go through the rectangle overload of Add, which clips
 * to the stage and widens the span of touched rows. Rectangles and Clear visit that span alone.
 * Rectangles leaves the marks in place, so they pile up until Clear is called.
 */
#include "display/sdl/ChangedArea.h"

#include <algorithm>

namespace glimmer {

// Rounds up, so a width of 100 with tiles of 32 gives 4 columns, the last only 4 pixels wide.
ChangedArea::ChangedArea(int width, int height, int tileSide)
    : width_(width),
      height_(height),
      tileSide_(tileSide),
      columns_((width + tileSide - 1) / tileSide),
      rows_((height + tileSide - 1) / tileSide),
      tiles_(static_cast<std::size_t>(columns_) * rows_, 0),
      firstRow_(rows_),
      lastRow_(-1) {}

void ChangedArea::Add(const SDL_Rect& rect) {
    const int left = std::max(rect.x, 0), top = std::max(rect.y, 0);
    const int right = std::min(rect.x + rect.w, width_), bottom = std::min(rect.y + rect.h, height_);
    if (left >= right || top >= bottom) return;
    // right and bottom are exclusive, hence the - 1: with tiles of 32, a bottom of 64 ends in row
    // 1, not 2.
    const int firstRow = top / tileSide_, lastRow = (bottom - 1) / tileSide_;
    for (int row = firstRow; row <= lastRow; ++row)
        std::fill_n(tiles_.begin() + row * columns_ + left / tileSide_, (right - 1) / tileSide_ - left / tileSide_ + 1,
                    1);
    firstRow_ = std::min(firstRow_, firstRow);
    lastRow_ = std::max(lastRow_, lastRow);
}

void ChangedArea::Add(SDL_Point at, const Coverage& shape) {
    constexpr int block = Coverage::kBlock;
    for (int row = 0; row < shape.Rows(); ++row)
        for (const Coverage::Run& run : shape.RunsOf(row))
            Add({at.x + run.first * block, at.y + row * block, (run.end - run.first) * block, block});
}

void ChangedArea::AddEverything() { Add({0, 0, width_, height_}); }

void ChangedArea::Clear() {
    // With nothing marked the range below would run backwards.
    if (Empty()) return;
    std::fill(tiles_.begin() + firstRow_ * columns_, tiles_.begin() + (lastRow_ + 1) * columns_, 0);
    firstRow_ = rows_;
    lastRow_ = -1;
}

std::vector<SDL_Rect> ChangedArea::Rectangles() const {
    // Runs of changed tiles along each row; a run with the same ends as one in the row above
    // makes that rectangle taller.
    std::vector<SDL_Rect> done;
    // open holds the rectangles that reach down to the row just above.
    std::vector<SDL_Rect> open, stillOpen;
    for (int row = firstRow_; row <= lastRow_; ++row) {
        const int top = row * tileSide_, height = std::min(tileSide_, height_ - top);
        const std::uint8_t* tiles = &tiles_[static_cast<std::size_t>(row * columns_)];
        stillOpen.clear();
        for (int column = 0; column < columns_;) {
            if (!tiles[column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns_ && tiles[column]) ++column;
            const int left = first * tileSide_, width = std::min(column * tileSide_, width_) - left;
            const auto above =
                std::find_if(open.begin(), open.end(), [&](const SDL_Rect& r) { return r.x == left && r.w == width; });
            if (above != open.end()) {
                stillOpen.push_back({left, above->y, width, above->h + height});
                // Zero width keeps it out of done, as its taller copy lives on in stillOpen.
                above->w = 0;  // taken over
            } else {
                stillOpen.push_back({left, top, width, height});
            }
        }
        // Whatever no run continued ends here, so an unmarked row closes them all.
        for (const SDL_Rect& rect : open)
            if (rect.w > 0) done.push_back(rect);
        open.swap(stillOpen);
    }
    // Rectangles reaching the last touched row are still open.
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace glimmer
