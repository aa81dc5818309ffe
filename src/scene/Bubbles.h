#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/RandomSource.h"
#include "scene/DrawingControl.h"
#include "scene/SceneSettings.h"

namespace glimmer {

enum class BubbleSize { Small, Medium, Large };

// The bubbles that rise from the source at the lower left: single bubbles of three sizes that
// wobble as they rise, and two column pictures that follow each other up the left edge.
class Bubbles {
public:
    Bubbles(DrawingControl& drawing, RandomSource& random);

    // At load: Bubbles (1 draws them). The pictures are loaded either way: the single bubbles,
    // smallest first, as a column above the source, then the two column pictures.
    void Load(const SceneSettings& settings, const std::string& installFolder);

    // One drawn frame, while the bubbles are on: every bubble is drawn and rises, then the columns.
    void Rise();

    std::span<const Sprite> Sprites(BubbleSize size) const { return sprites_[static_cast<std::size_t>(size)]; }
    const std::array<Sprite, 2>& Columns() const { return columns_; }

private:
    DrawingControl& drawing_;
    RandomSource& random_;
    bool on_ = false;
    std::array<std::vector<Sprite>, 3> sprites_;  // by BubbleSize
    std::array<Sprite, 2> columns_{};
};

}  // namespace glimmer
