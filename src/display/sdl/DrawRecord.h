#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/sdl/PictureCache.h"
#include "display/sdl/TextCache.h"
#include "scene/DrawingControl.h"

namespace glimmer {

// One draw of the scene: a sprite's picture or a text, at its logical place.
struct Drawn {
    Sprite sprite = 0;  // 0 for a text
    PictureId picture = kNoPicture;
    TextFont font;  // a text's; the rest of a text, likewise, is empty for a picture
    std::string text;
    std::uint32_t colour = 0;
    std::int32_t x = 0, y = 0;
    bool opaque = false;  // covers everything under it
    // Opaque, and over the whole stage on every screen: the picture starts afresh with it, from
    // black in the margins beside the stage, which the scene draws over after it.
    bool coversStage = false;
    bool still = false;  // a sprite of one picture that has not moved since it was first drawn

    // Draws the same pixels at the same place.
    bool SameAs(const Drawn& other) const {
        return picture == other.picture && x == other.x && y == other.y && text == other.text &&
               colour == other.colour && font == other.font;
    }
};

// What a presentation shows, against what the screens show already.
struct Change {
    // The picture to show is drawn from a black stage. Otherwise it is what the screens show
    // with the draws from `firstNew` on drawn over it.
    bool fromBlack = true;
    std::size_t firstNew = 0;
    // The screens show something that cannot be compared: all of it is drawn again.
    bool everything = false;
    // The draws that differ: those shown before (their index in the list shown before) and
    // those to show now (their index in the list to show).
    std::vector<std::size_t> gone, come;
    // How many draws at the start make the still bottom of the picture: a picture that covers
    // the stage and still pictures on it and beside it, the same from frame to frame.
    std::size_t stillBottom = 0;
};

// The draws that make the picture: those of the frame being drawn, of the frames flipped since
// the last presentation, and of the picture shown, from which a presentation learns what
// changed.
class DrawRecord {
public:
    void Add(const Drawn& drawn);
    // Ends the frame; false when it drew nothing that shows.
    bool Flip();
    // The picture of the frames flipped since the last presentation becomes the one shown;
    // what changed.
    Change Present();
    // The draws that make the picture shown.
    const std::vector<Drawn>& Shown() const { return shown_; }

private:
    std::vector<Drawn> frame_, flipped_;
    std::vector<Drawn> shown_;
    bool shownFromBlack_ = true;
};

}  // namespace glimmer
