#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "scene/DrawingControl.h"

namespace glimmer {

// A place on the stage, in logical pixels.
struct Position {
    std::int32_t x;
    std::int32_t y;
};

// A new sprite of one frame: the picture `file` of the installation folder.
Sprite LoadPicture(DrawingControl& drawing, const std::string& installFolder, std::string_view file, int keyMode);
// Puts a sprite's top left corner at `at`.
void PlacePicture(DrawingControl& drawing, Sprite sprite, Position at);

// A picture drawn whole at a fixed place: the water behind everything, the artifacts in front
// of it, the plants in front of most fish.
class StillPicture {
public:
    constexpr StillPicture(std::string_view file, int keyMode, Position at) : file_(file), keyMode_(keyMode), at_(at) {}

    void Load(DrawingControl& drawing, const std::string& installFolder);
    void Draw(DrawingControl& drawing) const { drawing.DrawSprite(sprite_); }

private:
    std::string_view file_;
    int keyMode_;
    Position at_;
    Sprite sprite_ = 0;
};

}  // namespace glimmer
