#include "display/sdl/Stage.h"

#include <algorithm>
#include <cstdint>

#include "display/sdl/InTwo.h"
#include "display/sdl/MemoryPages.h"

namespace glimmer {

bool Stage::Prepare() {
    const SDL_Surface* viewed = canvas_.surface;
    canvas_ = presenter_->Prepare();
    if (!canvas_.surface) {
        everything_ = true;
        return false;
    }
    place_ = canvas_.place;
    if (canvas_.fresh) {
        everything_ = true;
        changed_.emplace(canvas_.surface->w, canvas_.surface->h, Coverage::kBlock);
        bottom_.reset();
        bottomDraws_.clear();
    }
    // The same picture may come in another surface (the next of a screen's buffers).
    if (canvas_.fresh || canvas_.surface != viewed) canvasView_ = PixmanView(*canvas_.surface);
    return canvasView_ != nullptr;
}

void Stage::AddChanged(const Shown& shown) {
    if (shown.shape)
        changed_->Add({shown.at.x, shown.at.y}, *shown.shape);
    else
        changed_->Add(shown.at);
}

void Stage::Show(const Change& change, const std::vector<Drawn>& drawn, const std::vector<Placed>& placed) {
    // Filled anew in the list kept from the frame before last, so that no frame allocates one.
    std::vector<Shown>& now = toShow_;
    now.clear();
    for (const Placed& p : placed) now.push_back({p.at, p.picture ? p.picture->Shape() : nullptr});
    const bool whole = everything_ || change.everything ||
                       std::any_of(change.gone.begin(), change.gone.end(), [&](auto i) { return i >= shown_.size(); });
    if (whole) {
        changed_->AddEverything();
    } else {
        // A draw that went leaves the blocks it showed to be mended; one that came covers its own.
        for (std::size_t i : change.gone) AddChanged(shown_[i]);
        for (std::size_t j : change.come) AddChanged(now[j]);
    }
    everything_ = false;
    shown_.swap(now);
    if (changed_->Empty()) return;

    const std::vector<SDL_Rect> areas = changed_->Rectangles();
    changed_->Clear();
    // Drawn from black (or the still bottom) everywhere it changed, or over what it shows.
    const bool fromBlack = whole || change.fromBlack;
    const std::size_t bottom = fromBlack && HoldsStillBottom(change, drawn) ? change.stillBottom : 0;
    static const std::vector<SDL_Rect> kNothing;
    presenter_->Composing(fromBlack ? areas : kNothing);
    Compose(areas, whole, fromBlack, fromBlack ? bottom : change.firstNew, placed);
    presenter_->Present(areas);
}

bool Stage::HoldsStillBottom(const Change& change, const std::vector<Drawn>& drawn) const {
    const std::size_t count = change.stillBottom;
    return count > 0 && bottom_ && bottomDraws_.size() == count &&
           std::equal(bottomDraws_.begin(), bottomDraws_.end(), drawn.begin(),
                      [](const Drawn& a, const Drawn& b) { return a.SameAs(b); });
}

void Stage::ComposeStillBottom(const Change& change, const std::vector<Drawn>& drawn, const BottomPainter& paint) {
    const std::size_t count = change.stillBottom;
    if (count == 0 || HoldsStillBottom(change, drawn)) return;
    bottom_.reset();
    const SDL_Surface& canvas = *canvas_.surface;
    SurfaceHandle pixels(NewUnclearedSurface(canvas.w, canvas.h, canvas.format->format));
    if (!pixels) return;
    paint(*pixels);
    bottom_ = Picture::Of(std::move(pixels));
    if (bottom_) bottomDraws_.assign(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(count));
}

void Stage::CopyBottom(pixman_region32_t& region, bool everywhere) {
    // A frame copies a few small areas. The whole canvas (the first picture, a new size) is
    // copied in halves at once, each through views of its own, which no other thread touches:
    // written the first time, its pages cost far more than the copy itself (on a virtual machine
    // some 60 ms at 3840 x 2160).
    if (!everywhere) {
        bottom_->DrawOnto(canvasView_.get(), {0, 0}, &region);
        return;
    }
    const int half = canvas_.surface->h / 2;
    const pixman_box32_t halves[] = {{0, 0, canvas_.surface->w, half},
                                     {0, half, canvas_.surface->w, canvas_.surface->h}};
    InTwo(std::size(halves), [&](std::size_t k) {
        const PixmanImage into = PixmanView(*canvas_.surface);
        // Only read through.
        const PixmanImage from = PixmanView(const_cast<SDL_Surface&>(bottom_->Pixels()));
        if (!into || !from) return;
        pixman_region32_t part;
        pixman_region32_init_with_extents(&part, &halves[k]);
        pixman_region32_intersect(&part, &part, &region);
        pixman_image_set_clip_region32(into.get(), &part);
        pixman_image_composite32(PIXMAN_OP_SRC, from.get(), nullptr, into.get(), 0, 0, 0, 0, 0, 0, canvas_.surface->w,
                                 canvas_.surface->h);
        pixman_region32_fini(&part);
    });
}

void Stage::Compose(const std::vector<SDL_Rect>& areas, bool everywhere, bool fromBlack, std::size_t first,
                    const std::vector<Placed>& placed) {
    pixman_image_t* canvas = canvasView_.get();
    std::vector<pixman_box32_t> boxes(areas.size());
    std::transform(areas.begin(), areas.end(), boxes.begin(), [](const SDL_Rect& r) {
        return pixman_box32_t{r.x, r.y, r.x + r.w, r.y + r.h};
    });
    pixman_region32_t region;
    pixman_region32_init_rects(&region, boxes.data(), static_cast<int>(boxes.size()));
    // Every draw below is clipped to what changed.
    if (fromBlack) {
        // The draws before the first are those the still bottom holds.
        if (first > 0) {
            CopyBottom(region, everywhere);
        } else {
            const pixman_color_t black{0, 0, 0, 0xFFFF};
            const pixman_rectangle16_t all{0, 0, static_cast<std::uint16_t>(canvas_.surface->w),
                                           static_cast<std::uint16_t>(canvas_.surface->h)};
            pixman_image_set_clip_region32(canvas, &region);
            pixman_image_fill_rectangles(PIXMAN_OP_SRC, canvas, &black, 1, &all);
        }
    }
    for (std::size_t k = first; k < placed.size(); ++k) {
        const SDL_Rect& at = placed[k].at;
        pixman_box32_t box{at.x, at.y, at.x + at.w, at.y + at.h};
        if (placed[k].picture && pixman_region32_contains_rectangle(&region, &box) != PIXMAN_REGION_OUT)
            placed[k].picture->DrawOnto(canvas, {at.x, at.y}, &region);
    }
    pixman_image_set_clip_region32(canvas, nullptr);
    pixman_region32_fini(&region);
}

}  // namespace glimmer
