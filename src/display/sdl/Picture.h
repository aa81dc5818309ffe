#pragma once

#include <SDL.h>
#include <pixman.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "display/sdl/SurfaceHandle.h"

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
// sprite that moves or changes its picture changes the stage. Kept as runs of such blocks
// along each row of blocks.
class Coverage {
public:
    static constexpr int kBlock = 8;  // device pixels

    // A run of blocks that show, from `first` up to (not including) `end`.
    struct Run {
        int first, end;
    };

    // Every block of a picture that covers what lies under it.
    Coverage(int width, int height);
    // The blocks of a premultiplied ARGB8888 picture that hold a pixel that is not wholly transparent.
    explicit Coverage(const SDL_Surface& blended);

    int Rows() const { return static_cast<int>(rowStarts_.size()) - 1; }
    std::span<const Run> RunsOf(int row) const {
        return {runs_.begin() + rowStarts_[static_cast<std::size_t>(row)],
                runs_.begin() + rowStarts_[static_cast<std::size_t>(row) + 1]};
    }

private:
    std::vector<Run> runs_;
    std::vector<std::ptrdiff_t> rowStarts_{0};  // where each row's runs start in runs_, and the end
};

// A picture as stages draw it: opaque in the stage's pixel format, copied over what lies
// under it, or in premultiplied ARGB8888 and blended over it.
class Picture {
public:
    // nullptr when pixman cannot view the pixels.
    static std::unique_ptr<Picture> Of(SurfaceHandle pixels);

    const SDL_Surface& Pixels() const { return *pixels_; }
    const std::shared_ptr<const Coverage>& Shape() const { return shape_; }
    // Draws the picture onto a canvas (pixman's view of it) with its top left corner at `at`,
    // only inside `clip` (everywhere when nullptr); a large picture only where it shows anything.
    void DrawOnto(pixman_image_t* canvas, SDL_Point at, pixman_region32_t* clip) const;
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

private:
    Picture(SurfaceHandle pixels, PixmanImage image);

    SurfaceHandle pixels_;
    PixmanImage image_;
    bool blended_;
    std::shared_ptr<const Coverage> shape_;
    // The blocks that show, for a picture large enough that passing over the others pays.
    std::optional<pixman_region32_t> showing_;
};
using PictureHandle = std::unique_ptr<Picture>;

}  // namespace glimmer
