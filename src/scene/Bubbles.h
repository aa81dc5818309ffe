#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/RandomSource.h"
#include "scene/DrawingControl.h"

namespace glimmer {

enum class BubbleSize { Small, Medium, Large };

// The bubbles that rise from the source at the lower left: single bubbles of three sizes that
// wobble as they rise, and two column pictures that follow each other up the left edge.
class Bubbles {
public:
    Bubbles(DrawingControl& drawing, RandomSource& random);

    // The pictures the catalogue loaded and placed, in the order they rise.
    void AddBubble(BubbleSize size, Sprite sprite);
    void SetColumns(Sprite first, Sprite second);

    // One drawn frame: every bubble is drawn and rises, then the columns.
    void Rise();

    std::span<const Sprite> Sprites(BubbleSize size) const { return sprites_[static_cast<std::size_t>(size)]; }
    const std::array<Sprite, 2>& Columns() const { return columns_; }

private:
    DrawingControl& drawing_;
    RandomSource& random_;
    std::array<std::vector<Sprite>, 3> sprites_;  // by BubbleSize
    std::array<Sprite, 2> columns_{};
};

}  // namespace glimmer
