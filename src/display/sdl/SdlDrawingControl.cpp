/*
 * Records the sprites and texts the scene draws and shows each merged result on the open screens.
 * Sprite calls only change the entries of sprites_; DrawSprite and DrawText add records to draws_,
 * FlipDisplay marks that a picture is wanted, and PresentFlipped later places the records at each
 * stage's scale and hands them to the stages. InitDisplay has to succeed before draws are
 * recorded. FollowWindows replaces the stages when windows change size, while sprites, fonts and
 * recorded draws live on, so the scene does not notice.
 */
#include "display/sdl/SdlDrawingControl.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "model/StageGeometry.h"

namespace glimmer {

namespace {

constexpr int kAssumedRefreshRate = 60;  // when the display does not say

// A logical coordinate on a stage of that scale; every draw is placed the same way, so that
// pictures side by side stay side by side and motion stays even.
int DevicePixels(std::int32_t logical, double scale) { return static_cast<int>(std::floor(logical * scale + 0.5)); }

}  // namespace

SdlDrawingControl::SdlDrawingControl(const Clock& clock, std::unique_ptr<SceneScreens> screens)
    : clock_(clock), outputs_(std::move(screens)), pictures_(SDL_PIXELFORMAT_RGB888) {}

SdlDrawingControl::~SdlDrawingControl() {
    // The stages' presenters go before what they show in.
    CloseDisplay();
    outputs_.reset();
}

// Sprites, pictures and outputsStarted_ are left alone, so InitDisplay can open the display again
// without starting the outputs twice.
void SdlDrawingControl::CloseDisplay() {
    screens_.clear();
    displayOpen_ = false;
}

// The old stages are dropped before new presenters are asked for, so that none outlives what it
// shows in. The result of Prepare is not needed here: PresentFlipped asks each stage again and
// passes over those that are not ready.
bool SdlDrawingControl::OpenScreens() {
    screens_.clear();
    for (std::unique_ptr<Presenter>& presenter : outputs_->Open(pixelFormat_))
        screens_.push_back({std::make_unique<Stage>(std::move(presenter))});
    for (Screen& screen : screens_) screen.stage->Prepare();
    return !screens_.empty();
}

// The error text is copied before Check runs, because Check may change SDL's error. FollowWindows
// relies on this too: the text set when the windows were first found gone is still there to be
// read.
void SdlDrawingControl::NoteWindowTrouble() {
    displayFailure_ = SDL_GetError();
    displayGone_ = outputs_->Check() == SceneScreens::Change::Gone;
}

// The width and height are only tested for being positive; the stages take their size from the
// screens. After a failed Start, the next call tries it again.
bool SdlDrawingControl::InitDisplay(int width, int height, int bitsPerPixel, const std::string&) {
    CloseDisplay();
    if (!outputsStarted_) outputsStarted_ = outputs_->Start();
    if (!outputsStarted_ || width <= 0 || height <= 0) {
        displayFailure_ = SDL_GetError();
        return false;
    }

    // 16 bits are composed as 16 bits; every deeper display gets 8 bits a channel.
    pixelFormat_ = bitsPerPixel == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
    pictures_.SetTargetFormat(pixelFormat_);
    displayOpen_ = OpenScreens();
    if (!displayOpen_) {
        NoteWindowTrouble();
        return false;
    }

    const int rate = outputs_->RefreshRate();
    // Integer division rounds down: 60 Hz gives 1'000'000 / 60 = 16666. A rate of zero or less
    // would divide by zero or give a negative period, so the assumed rate replaces it.
    refreshPeriod_ = Clock::Duration(1'000'000 / (rate > 0 ? rate : kAssumedRefreshRate));
    return true;
}

// Sprite numbers start at 1, and any other number gives nullptr, which the callers treat as
// nothing to do. The pointer is into sprites_, so it must not be kept across CreateSprite, which
// may move the elements.
SdlDrawingControl::SpriteState* SdlDrawingControl::Find(Sprite sprite) {
    return sprite >= 1 && sprite <= static_cast<Sprite>(sprites_.size()) ? &sprites_[sprite - 1] : nullptr;
}

// The first frame delay counts from the creation of the sprite, as lastStep starts at the present
// time.
Sprite SdlDrawingControl::CreateSprite() {
    sprites_.push_back({});
    sprites_.back().lastStep = clock_.Now();
    return static_cast<Sprite>(sprites_.size());
}

// Frames may be set in any order. Setting frame 3 of a new sprite makes three entries, the first
// two kNoPicture, and those draw nothing until they are set.
void SdlDrawingControl::SetFramePicture(Sprite sprite, int frame, PictureId picture) {
    SpriteState* state = Find(sprite);
    if (!state || frame < 1) return;
    const auto index = static_cast<std::size_t>(frame - 1);
    if (state->frames.size() <= index) state->frames.resize(index + 1, kNoPicture);
    state->frames[index] = picture;
}

// The sprite and frame are tested before the load, so a call that could not store its picture does
// not read one.
void SdlDrawingControl::LoadSpriteFrame(Sprite sprite, int frame, const std::string& fileName, int keyMode) {
    if (Find(sprite) && frame >= 1) SetFramePicture(sprite, frame, pictures_.Load(fileName, keyMode));
}

void SdlDrawingControl::LoadSpriteFramePart(Sprite sprite, int frame, const std::string& fileName, int keyMode,
                                            PicturePart part) {
    if (Find(sprite) && frame >= 1) SetFramePicture(sprite, frame, pictures_.Load(fileName, keyMode, part));
}

// The two directions are taken separately, so the result may join the width of one screen's
// margins with the height of another's.
ViewMargins SdlDrawingControl::Margins() const {
    ViewMargins widest;
    for (const Screen& screen : screens_) {
        const ViewMargins margins = screen.stage->Place().Margins();
        widest = {std::max(widest.across, margins.across), std::max(widest.down, margins.down)};
    }
    return widest;
}

// SetSpriteFrame stores any number unchecked, so the range is tested here, at the time of drawing.
PictureId SdlDrawingControl::CurrentPicture(const SpriteState& state) const {
    if (state.frame < 1 || state.frame > static_cast<int>(state.frames.size())) return kNoPicture;
    return state.frames[static_cast<std::size_t>(state.frame - 1)];
}

double SdlDrawingControl::FirstScale() const { return screens_.empty() ? 1.0 : screens_.front().stage->Place().scale; }

const SDL_Surface* SdlDrawingControl::FramePicture(Sprite sprite, int frame) {
    const SpriteState* state = Find(sprite);
    if (!state || frame < 1 || frame > static_cast<int>(state->frames.size())) return nullptr;
    const Picture* picture = pictures_.Picture(state->frames[static_cast<std::size_t>(frame - 1)], FirstScale());
    return picture ? &picture->Pixels() : nullptr;
}

const SDL_Surface* SdlDrawingControl::StagePicture() const {
    return screens_.empty() ? nullptr : screens_.front().stage->Canvas();
}

void SdlDrawingControl::SetSpriteFrame(Sprite sprite, int frame) {
    if (SpriteState* state = Find(sprite)) state->frame = frame;
}

void SdlDrawingControl::SetFrameDelay(Sprite sprite, int delay) {
    if (SpriteState* state = Find(sprite)) state->delay = delay;
}

// Placing a sprite before its first draw does not count as movement, nor does setting the position
// it already has. Once set, movedSinceDrawn stays set, so a sprite moved after being drawn is not
// treated as still again.
void SdlDrawingControl::MoveTo(SpriteState& state, std::int32_t x, std::int32_t y) {
    if (state.drawn && (x != state.x || y != state.y)) state.movedSinceDrawn = true;
    state.x = x;
    state.y = y;
}

void SdlDrawingControl::SetSpriteX(Sprite sprite, std::int32_t x) {
    if (SpriteState* state = Find(sprite)) MoveTo(*state, x, state->y);
}

void SdlDrawingControl::SetSpriteY(Sprite sprite, std::int32_t y) {
    if (SpriteState* state = Find(sprite)) MoveTo(*state, state->x, y);
}

std::int32_t SdlDrawingControl::GetSpriteX(Sprite sprite) {
    const SpriteState* state = Find(sprite);
    return state ? state->x : 0;
}

std::int32_t SdlDrawingControl::GetSpriteY(Sprite sprite) {
    const SpriteState* state = Find(sprite);
    return state ? state->y : 0;
}

void SdlDrawingControl::MoveSpriteX(Sprite sprite, std::int32_t dx) {
    if (SpriteState* state = Find(sprite)) MoveTo(*state, state->x + dx, state->y);
}

// A positive dy moves the sprite up, since y grows downwards: from y = 300, a dy of 5 gives 295.
void SdlDrawingControl::MoveSpriteY(Sprite sprite, std::int32_t dy) {
    if (SpriteState* state = Find(sprite)) MoveTo(*state, state->x, state->y - dy);
}

// Only asks; the delay starts again when NextFrame is called. With a delay of 0 a frame is always
// due.
bool SdlDrawingControl::FrameDue(Sprite sprite) {
    const SpriteState* state = Find(sprite);
    return state && clock_.Now() - state->lastStep >= std::chrono::milliseconds(state->delay);
}

// Three frames run 1, 2, 3, 1. The next delay counts from now, not from when the frame was due, so
// a late step is not followed by a burst of quick ones.
void SdlDrawingControl::NextFrame(Sprite sprite) {
    SpriteState* state = Find(sprite);
    if (!state) return;
    state->frame = state->frame >= static_cast<int>(state->frames.size()) ? 1 : state->frame + 1;
    state->lastStep = clock_.Now();
}

// Needs only the picture's size, not its pixels. On a stage 1200 x 900 at scale 1.5, a picture of
// that scaled size covers it from x = 0, but from x = 1 it begins 2 pixels in and leaves a strip,
// so the answer is false. Without screens it is false as well.
bool SdlDrawingControl::CoversEveryStage(PictureId picture, std::int32_t x, std::int32_t y) {
    for (const Screen& screen : screens_) {
        const StagePlace& place = screen.stage->Place();
        Drawn drawn;
        drawn.picture = picture;
        drawn.x = x;
        drawn.y = y;
        const Placed placed = PlaceOn(place, drawn, false);
        const SDL_Rect stage{place.Origin().x, place.Origin().y, place.area.w, place.area.h};
        SDL_Rect covered{};
        if (!SDL_IntersectRect(&placed.at, &stage, &covered) || !SDL_RectEquals(&covered, &stage)) return false;
    }
    return !screens_.empty();
}

void SdlDrawingControl::DrawSprite(Sprite sprite) {
    SpriteState* state = Find(sprite);
    if (!state || !displayOpen_) return;
    const PictureId picture = CurrentPicture(*state);
    if (picture == kNoPicture) return;
    Drawn drawn;
    drawn.sprite = sprite;
    drawn.picture = picture;
    drawn.x = state->x;
    drawn.y = state->y;
    drawn.opaque = pictures_.Opaque(picture);
    drawn.coversStage = drawn.opaque && CoversEveryStage(picture, state->x, state->y);
    // A sprite with several frames may change its picture at any time, so only a sprite with a
    // single frame can be still.
    drawn.still = state->frames.size() == 1 && !state->movedSinceDrawn;
    state->drawn = true;
    draws_.Add(drawn);
}

void SdlDrawingControl::SetTextFont(const std::string& fontName, int size, int weight, bool italic, bool underline,
                                    bool strikeout) {
    font_ = texts_.FontFor(fontName, size, weight, italic, underline, strikeout);
}

void SdlDrawingControl::DrawText(const std::string& text, std::int32_t x, std::int32_t y, std::uint32_t color) {
    // A text starting at or beyond the widest right margin cannot be seen on any screen: with
    // margins of 100, x = 900 is dropped. There is no such test on the left, where a long text may
    // still reach into view.
    if (!displayOpen_ || !font_ || text.empty() || x >= kStageWidth + Margins().across) return;
    Drawn drawn;
    drawn.font = *font_;
    drawn.text = text;
    drawn.colour = color;
    drawn.x = x;
    drawn.y = y;
    draws_.Add(drawn);
}

void SdlDrawingControl::FlipDisplay() {
    if (draws_.Flip()) flipped_ = true;
}

// For a text, the last argument of Rendered is the room left between its start and the right edge
// of the view. When there is no picture to draw, the result has a null picture and a size of zero.
Placed SdlDrawingControl::PlaceOn(const StagePlace& place, const Drawn& drawn, bool withPicture) {
    const SDL_Point origin = place.Origin();
    const int x = origin.x + DevicePixels(drawn.x, place.scale), y = origin.y + DevicePixels(drawn.y, place.scale);
    if (drawn.picture != kNoPicture && !withPicture) {
        const SDL_Point size = pictures_.Size(drawn.picture, place.scale);
        return {nullptr, {x, y, size.x, size.y}};
    }
    const Picture* picture = drawn.picture != kNoPicture
                                 ? pictures_.Picture(drawn.picture, place.scale)
                                 : texts_.Rendered(drawn.font, place.scale, drawn.text, drawn.colour, place.view.w - x);
    return {picture, {x, y, picture ? picture->Pixels().w : 0, picture ? picture->Pixels().h : 0}};
}

void SdlDrawingControl::ComposeStillBottoms(const std::vector<Stage*>& stages, const Change& change,
                                            const std::vector<Drawn>& shown) {
    const std::size_t count = change.stillBottom;
    bool composed = false, everyStageHolds = true;
    for (Stage* stage : stages) {
        if (stage->HoldsStillBottom(change, shown)) continue;
        // The large pictures under everything are never held scaled.
        stage->ComposeStillBottom(change, shown, [&](SDL_Surface& bottom) {
            const StagePlace& place = stage->Place();
            std::vector<PictureCache::Straight> draws;
            for (std::size_t k = 0; k < count; ++k) {
                const SDL_Rect at = PlaceOn(place, shown[k], false).at;
                draws.push_back({shown[k].picture, {at.x, at.y}});
            }
            pictures_.ComposeFromFiles(draws, place.scale, bottom);
        });
        composed = true;
        // Composing may still leave a stage without the bottom; its pictures are then needed
        // scaled, so nothing is let go.
        everyStageHolds = everyStageHolds && stage->HoldsStillBottom(change, shown);
    }
    if (!composed || !everyStageHolds) return;
    // A picture also drawn over the bottom is kept.
    std::set<PictureId> over;
    for (std::size_t k = count; k < shown.size(); ++k) over.insert(shown[k].picture);
    // With pictures 5, 7, 5 shown and a still bottom of two, only 7 is let go, since 5 is drawn
    // once more above it.
    for (std::size_t k = 0; k < count; ++k)
        if (!over.contains(shown[k].picture)) pictures_.LetGo(shown[k].picture);
}

// Setting flipped_ makes the next PresentFlipped run even if the scene itself has not flipped
// since.
void SdlDrawingControl::ShowAgain() {
    for (Screen& screen : screens_) screen.stage->ShowAgain();
    if (displayOpen_) flipped_ = true;
}

bool SdlDrawingControl::FollowWindows() {
    switch (outputs_->Check()) {
        case SceneScreens::Change::Same: return true;
        case SceneScreens::Change::Resized:
            // The scene goes on; only the windows are made again at their new size.
            if (!OpenScreens()) {
                NoteWindowTrouble();
                return false;
            }
            ShowAgain();
            return true;
        case SceneScreens::Change::Gone: NoteWindowTrouble(); return false;
    }
    return false;
}

// The order matters: the flips are merged first, then still bottoms are composed, and only then
// are pictures read, so that those lying only in a held bottom need not be read at this scale.
bool SdlDrawingControl::PresentFlipped() {
    if (!flipped_ || screens_.empty()) return false;
    flipped_ = false;
    texts_.Trim();
    const Change change = draws_.Present();
    const std::vector<Drawn>& shown = draws_.Shown();
    std::vector<Stage*> ready;
    for (Screen& screen : screens_) {
        if (redrawEverything_) screen.stage->ShowAgain();
        if (screen.stage->Prepare()) ready.push_back(screen.stage.get());
    }
    ComposeStillBottoms(ready, change, shown);
    // The pictures not read yet (all of them, for the first frame) are read together.
    for (Stage* stage : ready) {
        // If a stage holds a bottom of 2 out of 5 draws, only draws 2 to 4 are read ahead; a stage
        // without it needs them all.
        const std::size_t first = stage->HoldsStillBottom(change, shown) ? change.stillBottom : 0;
        std::vector<PictureId> needed;
        for (std::size_t k = first; k < shown.size(); ++k) needed.push_back(shown[k].picture);
        pictures_.ReadAhead(needed, stage->Place().scale);
    }
    std::set<double> scales;
    std::vector<Placed> placed(shown.size());
    for (Stage* stage : ready) {
        scales.insert(stage->Place().scale);
        const std::size_t held = stage->HoldsStillBottom(change, shown) ? change.stillBottom : 0;
        // Held draws are placed too, but without a picture, so that placed[k] always belongs to
        // shown[k]. Every element is written anew for each stage, which lets the stages share the
        // vector.
        for (std::size_t k = 0; k < shown.size(); ++k) placed[k] = PlaceOn(stage->Place(), shown[k], k >= held);
        stage->Show(change, shown, placed);
    }
    // A window that changed size left pictures of a scale no window shows any more.
    if (!scales.empty()) pictures_.KeepScales(scales);
    // Counts presentations, not stages: one call adds 1 however many screens there are.
    ++framesPresented_;
    return true;
}

}  // namespace glimmer
