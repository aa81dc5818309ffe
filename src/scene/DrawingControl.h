#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace glimmer {

// The number CreateSprite hands out; every picture of the scene is one sprite.
using Sprite = std::int32_t;

// How a loaded frame is drawn.
constexpr int KeyModeTransparent = -1;  // with the picture's alpha, or keyed on magenta
constexpr int KeyModeOpaque = -2;

// Events the drawing control raises on the scene, one at a time, on the scene's thread.
class DrawingEvents {
public:
    virtual ~DrawingEvents() = default;
    virtual void FrameTick() = 0;
    virtual void MouseMoved() = 0;
    virtual void MouseButton() = 0;
    // Letters arrive as their upper-case codes whichever case was typed.
    virtual void KeyPressed(std::int16_t keyCode) = 0;
    // The scene window lost the keyboard focus.
    virtual void FocusLost() = 0;
};

// How far the screens show the world beyond the stage, in its pixels: `across` to the left and
// to the right of it, `down` above and below it (on a screen of the stage's shape, nothing).
struct ViewMargins {
    std::int32_t across = 0;
    std::int32_t down = 0;
    bool operator==(const ViewMargins&) const = default;
};

// A part of a picture, in its pixels.
struct PicturePart {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    auto operator<=>(const PicturePart&) const = default;
};

// Why InitDisplay answered false.
struct OpeningFailure {
    bool colourDepth = false;  // the display would not take the depth asked for
    std::string cause;         // otherwise what kept it shut, in the system's words
};

// The full-screen display with sprites, text, a back surface and flip. Coordinates are
// pixels of the logical display, the stage of model/StageGeometry.h, which screens of other
// shapes show with margins around it; off-screen positions are normal.
class DrawingControl {
public:
    virtual ~DrawingControl() = default;

    // true when the display is open at width x height.
    virtual bool InitDisplay(int width, int height, int bitsPerPixel, const std::string& text) = 0;
    // Why the last InitDisplay answered false.
    virtual OpeningFailure InitFailure() const = 0;
    // Whether what the display is shown in went away for good (a host's window that was
    // destroyed): nothing can be shown any more, whatever the depth.
    virtual bool DisplayGone() const = 0;
    // The largest margins of the open display's screens (they all show the same sprites). They
    // change when screens come or go or change their size.
    virtual ViewMargins Margins() const = 0;

    // A new sprite without frames.
    virtual Sprite CreateSprite() = 0;
    // Frames count from 1; a missing or unreadable file gives a frame that draws nothing.
    virtual void LoadSpriteFrame(Sprite sprite, int frame, const std::string& fileName, int keyMode) = 0;
    // The same with only `part` of the picture, which the frame then draws at the sprite's
    // place: the rest of the file is never scaled or held.
    virtual void LoadSpriteFramePart(Sprite sprite, int frame, const std::string& fileName, int keyMode,
                                     PicturePart part) = 0;
    virtual void SetSpriteFrame(Sprite sprite, int frame) = 0;
    // Milliseconds between animation steps.
    virtual void SetFrameDelay(Sprite sprite, int delay) = 0;

    virtual void SetSpriteX(Sprite sprite, std::int32_t x) = 0;
    virtual void SetSpriteY(Sprite sprite, std::int32_t y) = 0;
    virtual std::int32_t GetSpriteX(Sprite sprite) = 0;
    virtual std::int32_t GetSpriteY(Sprite sprite) = 0;
    virtual void MoveSpriteX(Sprite sprite, std::int32_t dx) = 0;
    // Positive values move up: Y becomes Y - dy.
    virtual void MoveSpriteY(Sprite sprite, std::int32_t dy) = 0;

    // true once the frame delay has passed since the sprite's last animation step.
    virtual bool FrameDue(Sprite sprite) = 0;
    // The next loaded frame; after the last, frame 1.
    virtual void NextFrame(Sprite sprite) = 0;
    // Draws the current frame into the back surface; later draws cover earlier ones.
    virtual void DrawSprite(Sprite sprite) = 0;

    // Size is the text's cell height in pixels.
    virtual void SetTextFont(const std::string& fontName, int size, int weight, bool italic, bool underline,
                             bool strikeout) = 0;
    // Color is 0xBBGGRR, as RGB(r, g, b) builds it.
    virtual void DrawText(const std::string& text, std::int32_t x, std::int32_t y, std::uint32_t color) = 0;
    // Shows the back surface; the last call of every frame event.
    virtual void FlipDisplay() = 0;

    // Where input events go.
    virtual void SetEventHandler(DrawingEvents* handler) = 0;
};

// RGB(r, g, b) as the drawing control takes colours.
constexpr std::uint32_t Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

}  // namespace glimmer
