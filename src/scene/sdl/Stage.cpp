/*
 * Composes the placed pictures on the presenter's canvas and presents only the areas that changed.
 * Prepare has to succeed first, since it supplies the canvas the other steps draw on;
 * ComposeStillBottom may then draw the lowest pictures once into a surface of their own, and Show
 * redraws what differs from the last showing. Show starts an area from black, from that kept
 * surface, or from what the canvas already holds. The positions last shown are remembered, because
 * a picture that has gone can only be erased where it used to be.
 */
#include "scene/sdl/Stage.h"

#include <algorithm>
#include <cmath>

namespace glimmer {

namespace {
// The side of the tiles changes are gathered on, in logical pixels.
constexpr double kTileSide = 8;
}  // namespace

bool Stage::Prepare() {
    canvas_ = presenter_->Prepare();
    if (!canvas_.surface) {
        // Stays set until the next Show, so the first picture after a failure is drawn whole.
        everything_ = true;
        return false;
    }
    if (canvas_.fresh) {
        everything_ = true;
        // The tiles follow the scale but never go below 8 canvas pixels: a scale of 1.5 gives 12,
        // and 0.5 gives 4, raised to 8. The still bottom has the old canvas's size and is dropped
        // as well.
        changed_.emplace(canvas_.surface->w, canvas_.surface->h,
                         std::max(8, static_cast<int>(std::lround(kTileSide * canvas_.place.scale))));
        bottom_.reset();
        bottomDraws_.clear();
    }
    return true;
}

void Stage::Show(const Change& change, const std::vector<Drawn>& drawn, const std::vector<Placed>& placed) {
    // Indices in gone refer to the list last shown, those in come to the new one. A gone index
    // beyond the remembered places cannot be mended, so everything is redrawn.
    const bool whole =
        everything_ || change.everything ||
        std::any_of(change.gone.begin(), change.gone.end(), [&](auto i) { return i >= shownAt_.size(); });
    if (whole) {
        changed_->AddEverything();
    } else {
        // A draw that went leaves its place to be mended; one that came covers its own.
        for (std::size_t i : change.gone) changed_->Add(shownAt_[i]);
        for (std::size_t j : change.come) changed_->Add(placed[j].at);
    }
    everything_ = false;
    // Replaced only now, after the old places of the gone draws have been read above.
    shownAt_.resize(placed.size());
    std::transform(placed.begin(), placed.end(), shownAt_.begin(), [](const Placed& p) { return p.at; });
    if (changed_->Empty()) return;

    const std::vector<SDL_Rect> areas = changed_->Rectangles();
    changed_->Clear();
    // Drawn from black (or the still bottom) everywhere it changed, or over what it shows.
    const bool fromBlack = whole || change.fromBlack;
    const std::size_t bottom = fromBlack && HoldsStillBottom(change, drawn) ? change.stillBottom : 0;
    // When not starting from black, the draws before firstNew are already on the canvas, and
    // drawing them again would blend them twice.
    for (const SDL_Rect& area : areas) Compose(area, fromBlack, fromBlack ? bottom : change.firstNew, placed);
    presenter_->Present(areas);
}

// Compares the draws themselves, not just their number; drawn must hold at least stillBottom
// elements.
bool Stage::HoldsStillBottom(const Change& change, const std::vector<Drawn>& drawn) const {
    const std::size_t count = change.stillBottom;
    return count > 0 && bottom_ && bottomDraws_.size() == count &&
           std::equal(bottomDraws_.begin(), bottomDraws_.end(), drawn.begin(),
                      [](const Drawn& a, const Drawn& b) { return a.SameAs(b); });
}

void Stage::ComposeStillBottom(const Change& change, const std::vector<Drawn>& drawn,
                               const std::vector<Placed>& placed) {
    const std::size_t count = change.stillBottom;
    if (count == 0 || HoldsStillBottom(change, drawn)) return;
    if (!bottom_) {
        const SDL_Surface& canvas = *canvas_.surface;
        bottom_.reset(SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 0, canvas.format->format));
        // Without the surface HoldsStillBottom stays false, and Show draws all the pictures from
        // black.
        if (!bottom_) return;
        // The bottom is to replace the canvas's pixels, not blend with them.
        SDL_SetSurfaceBlendMode(bottom_.get(), SDL_BLENDMODE_NONE);
    }
    SDL_FillRect(bottom_.get(), nullptr, SDL_MapRGB(bottom_->format, 0, 0, 0));
    for (std::size_t k = 0; k < count; ++k) {
        if (!placed[k].picture) continue;
        // SDL writes the clipped rectangle back into its argument, so a copy protects the
        // placement.
        SDL_Rect at = placed[k].at;
        SDL_BlitSurface(placed[k].picture, nullptr, bottom_.get(), &at);
    }
    bottomDraws_.assign(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(count));
}

void Stage::Compose(const SDL_Rect& area, bool fromBlack, std::size_t first, const std::vector<Placed>& placed) {
    SDL_Surface* canvas = canvas_.surface;
    // Keeps a picture that reaches beyond the area from being blended again onto pixels that are
    // not being redrawn.
    SDL_SetClipRect(canvas, &area);
    if (fromBlack) {
        // The draws before the first are those the still bottom holds.
        if (first > 0) {
            // A first above 0 comes from HoldsStillBottom here, so bottom_ exists.
            SDL_Rect at = area;
            SDL_BlitSurface(bottom_.get(), &area, canvas, &at);
        } else {
            SDL_FillRect(canvas, &area, SDL_MapRGB(canvas->format, 0, 0, 0));
        }
    }
    for (std::size_t k = first; k < placed.size(); ++k) {
        if (!placed[k].picture || !SDL_HasIntersection(&placed[k].at, &area)) continue;
        SDL_Rect at = placed[k].at;
        SDL_BlitSurface(placed[k].picture, nullptr, canvas, &at);
    }
    SDL_SetClipRect(canvas, nullptr);
}

}  // namespace glimmer
