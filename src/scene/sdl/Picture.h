#pragma once

#include <SDL.h>
#include <pixman.h>

#include <memory>
#include <vector>

#include "scene/sdl/SurfaceHandle.h"

namespace glimmer {

struct PixmanImageDeleter {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
// pixman's view of pixels held elsewhere.
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanImageDeleter>;
// pixman's view of a surface's pixels; nullptr for a format pixman is not given here.
PixmanImage PixmanView(SDL_Surface& surface);

// Premultiplies an ARGB8888 surface's colours by their alpha, in place, as pictures are blended.
bool Premultiply(SDL_Surface& surface);

// Which square blocks of a picture show anything, counted from its top left corner: where a
// sprite that moves or changes its picture changes the stage.
class Coverage {
public:
    static constexpr int kBlock = 8;  // device pixels

    // Every block of a picture that covers what lies under it, or of one whose alpha is not yet known.
    Coverage(int width, int height);
    // The blocks of a premultiplied ARGB8888 picture that hold a pixel that is not wholly transparent.
    explicit Coverage(const SDL_Surface& blended);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool Shows(int column, int row) const { return shows_[static_cast<std::size_t>(row * columns_ + column)]; }

private:
    int columns_, rows_;
    std::vector<bool> shows_;
};

// A picture as stages draw it: opaque in the stage's pixel format, copied over what lies
// under it, or in premultiplied ARGB8888 and blended over it.
class Picture {
public:
    // nullptr when pixman cannot view the pixels.
    static std::unique_ptr<Picture> Of(SurfaceHandle pixels);

    const SDL_Surface& Pixels() const { return *pixels_; }
    const std::shared_ptr<const Coverage>& Shape() const { return shape_; }
    // Draws the picture onto a canvas (pixman's view of it, clipped to what is to be drawn)
    // with its top left corner at `at`.
    void DrawOnto(pixman_image_t* canvas, SDL_Point at) const;

private:
    Picture(SurfaceHandle pixels, PixmanImage image);

    SurfaceHandle pixels_;
    PixmanImage image_;
    bool blended_;
    std::shared_ptr<const Coverage> shape_;
};
using PictureHandle = std::unique_ptr<Picture>;

}  // namespace glimmer
