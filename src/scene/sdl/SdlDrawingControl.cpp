/*
 * Composes the scene's sprites and texts on one back surface and shows it on each open window
 * through that window's presenter. InitDisplay must succeed before drawing has any effect, since
 * back_ stays null until then. Draw calls set drawnSinceShown_, FlipDisplay turns that into
 * flipped_, and PresentFlipped shows the surface and clears both, so an unchanged picture is not
 * presented again. FollowWindows, when the windows change size, rebuilds the presenters but keeps
 * the sprites and the back surface.
 */
#include "scene/sdl/SdlDrawingControl.h"

#include "platform/linux/VideoStart.h"

namespace glimmer {

namespace {
constexpr int kAssumedRefreshRate = 60;  // when the display does not say
}

SdlDrawingControl::SdlDrawingControl(const Clock& clock, std::unique_ptr<SceneWindows> windows)
    : clock_(clock), windows_(std::move(windows)), pictures_(SDL_PIXELFORMAT_RGB888) {}

// The order matters: presenters hold on to their windows, and windows need the video subsystem,
// which is shut down only if this object started it.
SdlDrawingControl::~SdlDrawingControl() {
    CloseDisplay();
    windows_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Nulling back_ turns DrawSprite and DrawText into no-ops and keeps a second call from freeing the
// surface twice.
void SdlDrawingControl::CloseDisplay() {
    screens_.clear();
    SDL_FreeSurface(back_);
    back_ = nullptr;
}

// A window that gets no presenter is skipped; one usable window is enough to succeed.
bool SdlDrawingControl::OpenScreens() {
    screens_.clear();
    for (SDL_Window* window : windows_->Open())
        if (std::unique_ptr<Presenter> presenter = OpenPresenter(*window))
            screens_.push_back({window, std::move(presenter)});
    return !screens_.empty();
}

bool SdlDrawingControl::InitDisplay(int width, int height, int bitsPerPixel, const std::string&) {
    CloseDisplay();
    if (!videoStarted_) videoStarted_ = StartVideo();
    if (!videoStarted_ || width <= 0 || height <= 0) {
        displayFailure_ = SDL_GetError();
        return false;
    }

    // 16 bits are composed as 16 bits; every deeper display gets 8 bits a channel.
    const Uint32 format = bitsPerPixel == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
    // CloseDisplay left back_ null, so the test below catches both a failure to open screens and a
    // failure to create the surface.
    if (OpenScreens()) back_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format);
    if (!back_) {
        displayFailure_ = SDL_GetError();
        CloseDisplay();
        return false;
    }
    SDL_FillRect(back_, nullptr, SDL_MapRGB(back_->format, 0, 0, 0));
    // Affects only pictures decoded from now on; those already in the cache keep the format they
    // were converted to.
    pictures_.SetTargetFormat(format);

    SDL_DisplayMode mode{};
    const bool rateKnown = SDL_GetWindowDisplayMode(screens_.front().window, &mode) == 0 && mode.refresh_rate > 0;
    // The first window's rate stands for all of them. At 60 the division gives 16666, its fraction
    // dropped.
    refreshPeriod_ = Clock::Duration(1'000'000 / (rateKnown ? mode.refresh_rate : kAssumedRefreshRate));
    return true;
}

// Sprite numbers start at 1, so number 1 is sprites_[0]. Zero, negative and too large numbers give
// nullptr, which the callers treat as nothing to do.
SdlDrawingControl::SpriteState* SdlDrawingControl::Find(Sprite sprite) {
    return sprite >= 1 && sprite <= static_cast<Sprite>(sprites_.size()) ? &sprites_[sprite - 1] : nullptr;
}

const SdlDrawingControl::SpriteState* SdlDrawingControl::Find(Sprite sprite) const {
    return const_cast<SdlDrawingControl*>(this)->Find(sprite);
}

Sprite SdlDrawingControl::CreateSprite() {
    sprites_.push_back({});
    // Counting from now makes the first frame change wait out the sprite's delay.
    sprites_.back().lastStep = clock_.Now();
    return static_cast<Sprite>(sprites_.size());
}

void SdlDrawingControl::LoadSpriteFrame(Sprite sprite, int frame, const std::string& fileName, int keyMode) {
    SpriteState* state = Find(sprite);
    if (!state || frame < 1) return;
    const auto index = static_cast<std::size_t>(frame - 1);
    // Frames may be loaded in any order: loading frame 3 first leaves frames 1 and 2 null, and
    // those draw nothing.
    if (state->frames.size() <= index) state->frames.resize(index + 1, nullptr);
    state->frames[index] = pictures_.Picture(fileName, keyMode);
}

const SDL_Surface* SdlDrawingControl::FramePicture(Sprite sprite, int frame) const {
    const SpriteState* state = Find(sprite);
    if (!state || frame < 1 || frame > static_cast<int>(state->frames.size())) return nullptr;
    return state->frames[static_cast<std::size_t>(frame - 1)];
}

void SdlDrawingControl::SetSpriteFrame(Sprite sprite, int frame) {
    if (SpriteState* state = Find(sprite)) state->frame = frame;
}

void SdlDrawingControl::SetFrameDelay(Sprite sprite, int delay) {
    if (SpriteState* state = Find(sprite)) state->delay = delay;
}

void SdlDrawingControl::SetSpriteX(Sprite sprite, std::int32_t x) {
    if (SpriteState* state = Find(sprite)) state->x = x;
}

void SdlDrawingControl::SetSpriteY(Sprite sprite, std::int32_t y) {
    if (SpriteState* state = Find(sprite)) state->y = y;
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
    if (SpriteState* state = Find(sprite)) state->x += dx;
}

// A positive dy moves the sprite up, because y grows downwards: from y = 100, a dy of -1 gives
// 101, one pixel lower.
void SdlDrawingControl::MoveSpriteY(Sprite sprite, std::int32_t dy) {
    if (SpriteState* state = Find(sprite)) state->y -= dy;
}

// Only asks; the wait restarts in NextFrame.
bool SdlDrawingControl::FrameDue(Sprite sprite) {
    const SpriteState* state = Find(sprite);
    return state && clock_.Now() - state->lastStep >= std::chrono::milliseconds(state->delay);
}

void SdlDrawingControl::NextFrame(Sprite sprite) {
    SpriteState* state = Find(sprite);
    if (!state) return;
    // After the last frame comes frame 1: with 4 frames, 3 leads to 4 and 4 to 1. A sprite without
    // frames also gets 1.
    state->frame = state->frame >= static_cast<int>(state->frames.size()) ? 1 : state->frame + 1;
    // Counts from the actual change, so a late one is not caught up: with a delay of 100 ms, a
    // change at 130 makes the next due at 230.
    state->lastStep = clock_.Now();
}

void SdlDrawingControl::DrawSprite(Sprite sprite) {
    const SpriteState* state = Find(sprite);
    if (!state || !back_) return;
    // FramePicture checks the range, as SetSpriteFrame stores any number; the pointer is then read
    // from frames because the blit needs a non-const surface.
    SDL_Surface* picture = FramePicture(sprite, state->frame) ? state->frames[state->frame - 1] : nullptr;
    if (!picture) return;
    // The blit writes the clipped rectangle back into `at`, so it gets a copy and the sprite's own
    // position stays intact.
    SDL_Rect at{state->x, state->y, 0, 0};
    SDL_BlitSurface(picture, nullptr, back_, &at);
    drawnSinceShown_ = true;
}

void SdlDrawingControl::SetTextFont(const std::string& fontName, int size, int weight, bool italic, bool underline,
                                    bool strikeout) {
    texts_.SetFont(fontName, size, weight, italic, underline, strikeout);
}

void SdlDrawingControl::DrawText(const std::string& text, std::int32_t x, std::int32_t y, std::uint32_t color) {
    if (!back_) return;
    // Passes the room left to the right edge: on an 800-pixel surface, x = 50 leaves 750.
    SDL_Surface* rendered = texts_.Rendered(text, color, back_->w - x);
    if (!rendered) return;
    SDL_Rect at{x, y, 0, 0};
    SDL_BlitSurface(rendered, nullptr, back_, &at);
    drawnSinceShown_ = true;
}

// Nothing reaches the windows yet; several flips before the next PresentFlipped show as one frame.
void SdlDrawingControl::FlipDisplay() {
    if (drawnSinceShown_) flipped_ = true;
}

// New presenters have shown nothing, so the picture is marked as due even if no sprite was drawn
// since. Without a back surface both flags are cleared.
void SdlDrawingControl::ShowAgain() { flipped_ = drawnSinceShown_ = back_ != nullptr; }

bool SdlDrawingControl::FollowWindows() {
    switch (windows_->Check()) {
        case SceneWindows::Change::Same: return true;
        case SceneWindows::Change::Resized:
            // The scene goes on; only the windows' pictures are made again at their new size.
            if (!OpenScreens()) return false;
            ShowAgain();
            return true;
        case SceneWindows::Change::Gone: return false;
    }
    // Reached only by a value that no case names, which is treated like Gone.
    return false;
}

bool SdlDrawingControl::PresentFlipped() {
    if (!flipped_ || screens_.empty()) return false;
    for (Screen& screen : screens_) screen.presenter->Present(*back_);
    // Counts one frame per call, however many windows show it.
    ++framesPresented_;
    flipped_ = drawnSinceShown_ = false;
    return true;
}

}  // namespace glimmer
