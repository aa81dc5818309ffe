#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "display/sdl/ChangedArea.h"
#include "display/sdl/DrawRecord.h"
#include "display/sdl/Picture.h"
#include "display/sdl/Presenter.h"

namespace glimmer {

// A draw at its place on a stage, in device pixels.
struct Placed {
    // nullptr draws nothing: a draw the still bottom holds needs only its place.
    const Picture* picture = nullptr;
    SDL_Rect at{};
};

// The scene on one screen: the canvas it is composed in (the stage and the margins the screen
// shows around it), at the screen's own scale, and where each draw shown lies, so that a
// presentation composes and shows only what changed. The still bottom of the picture (the
// water, the scenery beside it and what lies on them) is composed once, apart.
class Stage {
public:
    explicit Stage(std::unique_ptr<Presenter> presenter) : presenter_(std::move(presenter)) {}

    // Readies the canvas; false when the window cannot take a picture now. After the window
    // changed size the stage has another place and scale, and all of it is drawn again.
    bool Prepare();
    // Where the stage lies, as last prepared; kept while the window cannot take a picture.
    const StagePlace& Place() const { return place_; }
    // All of the stage is composed and shown at the next presentation.
    void ShowAgain() { everything_ = true; }
    // Composes and shows what changed; `drawn` are the draws of the picture to show, `placed`
    // the same at their places on this stage. Prepare and ComposeStillBottom come first.
    void Show(const Change& change, const std::vector<Drawn>& drawn, const std::vector<Placed>& placed);
    // Whether the composed still bottom holds the first change.stillBottom draws, so that their
    // pictures are not needed; false when there is none.
    bool HoldsStillBottom(const Change& change, const std::vector<Drawn>& drawn) const;
    // Composes the still bottom whole, its pixels not cleared yet: black, and its pictures
    // over it in order.
    using BottomPainter = std::function<void(SDL_Surface& bottom)>;
    // Composes the still bottom from its draws when it does not hold them yet: the first
    // change.stillBottom of `drawn`, which `paint` draws. Prepare comes first.
    void ComposeStillBottom(const Change& change, const std::vector<Drawn>& drawn, const BottomPainter& paint);
    // The view (the stage and its margins) as last composed; nullptr before the first presentation.
    const SDL_Surface* Canvas() const { return canvas_.surface; }

private:
    // Where a draw shown lies, and which of its blocks show anything (all, when unknown).
    struct Shown {
        SDL_Rect at{};
        std::shared_ptr<const Coverage> shape;
    };
    void AddChanged(const Shown& shown);
    // Copies the still bottom onto the canvas within `region`, which is all of it when
    // `everywhere`.
    void CopyBottom(pixman_region32_t& region, bool everywhere);
    // Composes the areas (all of the canvas when `everywhere`) from the draws from `first` on,
    // over the still bottom (or black) when fromBlack, else over what the canvas holds.
    void Compose(const std::vector<SDL_Rect>& areas, bool everywhere, bool fromBlack, std::size_t first,
                 const std::vector<Placed>& placed);

    std::unique_ptr<Presenter> presenter_;
    Presenter::Canvas canvas_;
    StagePlace place_;
    PixmanImage canvasView_;
    bool everything_ = true;
    std::optional<ChangedArea> changed_;
    std::vector<Shown> shown_;   // where each draw of the picture shown lies
    std::vector<Shown> toShow_;  // the same for the picture being shown
    PictureHandle bottom_;
    std::vector<Drawn> bottomDraws_;  // the draws the bottom holds
};

}  // namespace glimmer
