/*
 * Wraps an SDL surface for pixman to draw and records which blocks of it show anything.
 * Picture::Of makes the view, and the constructor tells from the surface's alpha mask whether to
 * blend; that one choice settles both the coverage map and the operator DrawOnto uses. A picture
 * with alpha must be premultiplied before it reaches Of, because blending takes its colours as
 * already multiplied.
 */
#include "scene/sdl/Picture.h"

#include <algorithm>
#include <cstdint>

namespace glimmer {

namespace {

// Rounds up, so a partly filled block at the edge counts: 17 pixels need (17 + 7) / 8 = 3 blocks.
int Blocks(int pixels) { return (pixels + Coverage::kBlock - 1) / Coverage::kBlock; }

}  // namespace

PixmanImage PixmanView(SDL_Surface& surface) {
    pixman_format_code_t format{};
    switch (surface.format->format) {
        case SDL_PIXELFORMAT_ARGB8888: format = PIXMAN_a8r8g8b8; break;
        case SDL_PIXELFORMAT_RGB888: format = PIXMAN_x8r8g8b8; break;
        case SDL_PIXELFORMAT_RGB565: format = PIXMAN_r5g6b5; break;
        default: return nullptr;
    }
    // The view borrows the pixels without copying them, so the surface must outlive it.
    return PixmanImage(pixman_image_create_bits(format, surface.w, surface.h,
                                                static_cast<std::uint32_t*>(surface.pixels), surface.pitch));
}

bool Premultiply(SDL_Surface& surface) {
    return SDL_PremultiplyAlpha(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                                surface.format->format, surface.pixels, surface.pitch) == 0;
}

Coverage::Coverage(int width, int height)
    : columns_(Blocks(width)), rows_(Blocks(height)), shows_(static_cast<std::size_t>(columns_ * rows_), true) {}

Coverage::Coverage(const SDL_Surface& blended)
    : columns_(Blocks(blended.w)), rows_(Blocks(blended.h)), shows_(static_cast<std::size_t>(columns_ * rows_), false) {
    for (int y = 0; y < blended.h; ++y) {
        const auto* pixel = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(blended.pixels) +
                                                                   y * blended.pitch);
        // Index of the first block in this line's row of blocks: with 5 columns, y = 17 gives 17 /
        // 8 * 5 = 10.
        const std::size_t row = static_cast<std::size_t>(y / kBlock * columns_);
        for (int x = 0; x < blended.w; ++x)
            if (pixel[x] >> 24) shows_[row + static_cast<std::size_t>(x / kBlock)] = true;
    }
}

std::unique_ptr<Picture> Picture::Of(SurfaceHandle pixels) {
    PixmanImage image = PixmanView(*pixels);
    if (!image) return nullptr;
    return std::unique_ptr<Picture>(new Picture(std::move(pixels), std::move(image)));
}

// Members are initialised in their declared order, so pixels_ must stay first: blended_ and shape_
// read it. Destruction runs backwards and drops the view before its pixels.
Picture::Picture(SurfaceHandle pixels, PixmanImage image)
    : pixels_(std::move(pixels)),
      image_(std::move(image)),
      blended_(pixels_->format->Amask != 0),
      shape_(blended_ ? std::make_shared<const Coverage>(*pixels_)
                      : std::make_shared<const Coverage>(pixels_->w, pixels_->h)) {}

void Picture::DrawOnto(pixman_image_t* canvas, SDL_Point at) const {
    pixman_image_composite32(blended_ ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, image_.get(), nullptr, canvas, 0, 0, 0, 0, at.x,
                             at.y, pixels_->w, pixels_->h);
}

}  // namespace glimmer
