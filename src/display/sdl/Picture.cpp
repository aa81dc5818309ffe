/*
 * Wraps an SDL surface for drawing with pixman and works out which blocks of it show. A surface
 * with an alpha channel is blended and must have been premultiplied before it becomes a picture;
 * one without is copied. The coverage found at construction also yields, for larger blended
 * pictures, a region that each draw moves into place and uses as its clip.
 */
#include "display/sdl/Picture.h"

#include <algorithm>
#include <cstdint>

namespace glimmer {

namespace {

// Rounds up, so a partly filled block at the edge counts: 17 pixels make 3 blocks, 16 make 2.
int Blocks(int pixels) { return (pixels + Coverage::kBlock - 1) / Coverage::kBlock; }

// A picture of fewer blocks than this is drawn whole: finding its showing blocks would cost more.
constexpr int kFewBlocks = 64;

}  // namespace

// The view only points at the surface's pixels, so the surface must outlive it.
PixmanImage PixmanView(SDL_Surface& surface) {
    pixman_format_code_t format{};
    switch (surface.format->format) {
        case SDL_PIXELFORMAT_ARGB8888: format = PIXMAN_a8r8g8b8; break;
        case SDL_PIXELFORMAT_RGB888: format = PIXMAN_x8r8g8b8; break;
        case SDL_PIXELFORMAT_RGB565: format = PIXMAN_r5g6b5; break;
        default: return nullptr;
    }
    return PixmanImage(pixman_image_create_bits(format, surface.w, surface.h,
                                                static_cast<std::uint32_t*>(surface.pixels), surface.pitch));
}

bool Premultiply(SDL_Surface& surface) {
    return SDL_PremultiplyAlpha(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                                surface.format->format, surface.pixels, surface.pitch) == 0;
}

// One full-width run per row of blocks: 20 x 10 pixels give two rows, each with the run 0 to 3.
Coverage::Coverage(int width, int height) {
    for (int row = 0; row < Blocks(height); ++row) {
        runs_.push_back({0, Blocks(width)});
        rowStarts_.push_back(static_cast<std::ptrdiff_t>(runs_.size()));
    }
}

Coverage::Coverage(const SDL_Surface& blended) {
    std::vector<bool> shows(static_cast<std::size_t>(Blocks(blended.w)));
    for (int top = 0; top < blended.h; top += kBlock) {
        std::fill(shows.begin(), shows.end(), false);
        for (int y = top; y < std::min(top + kBlock, blended.h); ++y) {
            const auto* pixel = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(blended.pixels) + y * blended.pitch);
            for (int x = 0; x < blended.w; ++x)
                if (pixel[x] >> 24) shows[static_cast<std::size_t>(x / kBlock)] = true;
        }
        // Joins neighbouring blocks: columns 0 1 1 0 1 become the runs 1 to 3 and 4 to 5.
        for (std::size_t column = 0; column < shows.size();) {
            if (!shows[column]) {
                ++column;
                continue;
            }
            const std::size_t first = column;
            while (column < shows.size() && shows[column]) ++column;
            runs_.push_back({static_cast<int>(first), static_cast<int>(column)});
        }
        // Pushed for a row without runs too, so that RunsOf gives an empty span there and rows
        // keep their numbers.
        rowStarts_.push_back(static_cast<std::ptrdiff_t>(runs_.size()));
    }
}

std::unique_ptr<Picture> Picture::Of(SurfaceHandle pixels) {
    PixmanImage image = PixmanView(*pixels);
    if (!image) return nullptr;
    return std::unique_ptr<Picture>(new Picture(std::move(pixels), std::move(image)));
}

Picture::Picture(SurfaceHandle pixels, PixmanImage image)
    : pixels_(std::move(pixels)),
      image_(std::move(image)),
      blended_(pixels_->format->Amask != 0),
      shape_(blended_ ? std::make_shared<const Coverage>(*pixels_)
                      : std::make_shared<const Coverage>(pixels_->w, pixels_->h)) {
    // Without a region, DrawOnto composites the whole picture.
    if (!blended_ || Blocks(pixels_->w) * Blocks(pixels_->h) < kFewBlocks) return;
    std::vector<pixman_box32_t> boxes;
    constexpr int block = Coverage::kBlock;
    for (int row = 0; row < shape_->Rows(); ++row)
        for (const Coverage::Run& run : shape_->RunsOf(row))
            boxes.push_back({run.first * block, row * block, run.end * block, (row + 1) * block});
    showing_.emplace();
    pixman_region32_init_rects(&*showing_, boxes.data(), static_cast<int>(boxes.size()));
}

Picture::~Picture() {
    // The optional does not release what pixman allocated for the region.
    if (showing_) pixman_region32_fini(&*showing_);
}

void Picture::DrawOnto(pixman_image_t* canvas, SDL_Point at, pixman_region32_t* clip) const {
    pixman_region32_t showing;
    pixman_region32_init(&showing);
    if (showing_) {
        pixman_region32_copy(&showing, const_cast<pixman_region32_t*>(&*showing_));
        // Moved before the intersection, because `clip` is in the canvas's coordinates.
        pixman_region32_translate(&showing, at.x, at.y);
        if (clip) pixman_region32_intersect(&showing, &showing, clip);
        clip = &showing;
    }
    // pixman copies the region, so the local one can be released below; a null clip removes the
    // one left by an earlier draw.
    pixman_image_set_clip_region32(canvas, clip);
    pixman_image_composite32(blended_ ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, image_.get(), nullptr, canvas, 0, 0, 0, 0, at.x,
                             at.y, pixels_->w, pixels_->h);
    pixman_region32_fini(&showing);
}

}  // namespace glimmer
