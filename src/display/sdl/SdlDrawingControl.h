#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "display/sdl/DrawRecord.h"
#include "display/sdl/PictureCache.h"
#include "display/sdl/SceneScreens.h"
#include "display/sdl/SceneWindows.h"
#include "display/sdl/Stage.h"
#include "display/sdl/TextCache.h"
#include "platform/Clock.h"
#include "scene/DrawingControl.h"

namespace glimmer {

// The drawing control on SDL2's surfaces. The scene draws in logical pixels of the 800 x 600
// stage; each of its screens (SDL windows, one over each monitor or a host's window, or the
// outputs of a Wayland compositor) shows the stage at its own scale, with as much of the world
// around it as the screen's shape leaves room for,
// composed on the CPU in the window's device pixels from pictures and texts made at that
// scale, so that it is as sharp as the screen. Draws are recorded as the scene makes them;
// each flipped picture is shown at most once per display refresh, and only where it differs
// from the picture shown before. Frame delays are milliseconds of the clock.
class SdlDrawingControl final : public DrawingControl {
public:
    explicit SdlDrawingControl(const Clock& clock, std::unique_ptr<SceneScreens> screens = ScreensIn(MonitorWindows()));
    SdlDrawingControl(const Clock& clock, std::unique_ptr<SceneWindows> windows)
        : SdlDrawingControl(clock, ScreensIn(std::move(windows))) {}
    ~SdlDrawingControl() override;
    SdlDrawingControl(const SdlDrawingControl&) = delete;
    SdlDrawingControl& operator=(const SdlDrawingControl&) = delete;

    bool InitDisplay(int width, int height, int bitsPerPixel, const std::string& text) override;
    // Every depth is composed in software: what keeps the display shut is never the colour depth.
    OpeningFailure InitFailure() const override { return {.colourDepth = false, .cause = displayFailure_}; }
    bool DisplayGone() const override { return displayGone_; }
    ViewMargins Margins() const override;
    Sprite CreateSprite() override;
    void LoadSpriteFrame(Sprite sprite, int frame, const std::string& fileName, int keyMode) override;
    void LoadSpriteFramePart(Sprite sprite, int frame, const std::string& fileName, int keyMode,
                             PicturePart part) override;
    void SetSpriteFrame(Sprite sprite, int frame) override;
    void SetFrameDelay(Sprite sprite, int delay) override;
    void SetSpriteX(Sprite sprite, std::int32_t x) override;
    void SetSpriteY(Sprite sprite, std::int32_t y) override;
    std::int32_t GetSpriteX(Sprite sprite) override;
    std::int32_t GetSpriteY(Sprite sprite) override;
    void MoveSpriteX(Sprite sprite, std::int32_t dx) override;
    void MoveSpriteY(Sprite sprite, std::int32_t dy) override;
    bool FrameDue(Sprite sprite) override;
    void NextFrame(Sprite sprite) override;
    void DrawSprite(Sprite sprite) override;
    void SetTextFont(const std::string& fontName, int size, int weight, bool italic, bool underline,
                     bool strikeout) override;
    void DrawText(const std::string& text, std::int32_t x, std::int32_t y, std::uint32_t color) override;
    void FlipDisplay() override;
    void SetEventHandler(DrawingEvents* handler) override { handler_ = handler; }
    // For the run loop (SdlRunLoop): the handler SetEventHandler gave, or nullptr.
    DrawingEvents* EventHandler() const { return handler_; }

    // The display's refresh period: flips are shown at most once in it.
    Clock::Duration RefreshPeriod() const { return refreshPeriod_; }
    // An expose or a change of size: everything is drawn and shown again at the next presentation.
    void ShowAgain();
    // Adopts new window sizes (redrawing everything); false when the windows are gone.
    bool FollowWindows();
    // Shows the flipped picture (the flips since the last presentation merged) if a flip asked
    // for one since; true when it presented.
    bool PresentFlipped();
    // Every presentation composes all of each stage, not only what changed (to compare the two).
    void SetRedrawEverything(bool everything) { redrawEverything_ = everything; }

    // The installation folder is missing, and the user has been told: the pictures that are
    // therefore not found are not named one by one.
    void SetPictureFolderMissing() { pictures_.SetFolderMissing(); }

    bool DisplayOpen() const { return displayOpen_; }
    // Why the last InitDisplay failed, or why the display went away.
    const std::string& DisplayFailure() const { return displayFailure_; }
    // The view of the first window as last presented (the stage and its margins), in device
    // pixels; nullptr before that.
    const SDL_Surface* StagePicture() const;
    // The picture a sprite's frame draws on the first window's stage; nullptr for a frame that
    // draws nothing.
    const SDL_Surface* FramePicture(Sprite sprite, int frame);
    long long FramesPresented() const { return framesPresented_; }

private:
    struct SpriteState {
        std::vector<PictureId> frames;  // index 0 is frame 1
        int frame = 1;
        int delay = 0;
        Clock::Duration lastStep{};
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool drawn = false;            // drawn at least once
        bool movedSinceDrawn = false;  // and moved after that
    };

    SpriteState* Find(Sprite sprite);
    void SetFramePicture(Sprite sprite, int frame, PictureId picture);
    // The picture of the sprite's current frame; kNoPicture when it has none.
    PictureId CurrentPicture(const SpriteState& state) const;
    // Moves a sprite, noting when it leaves where it was drawn.
    void MoveTo(SpriteState& state, std::int32_t x, std::int32_t y);
    void CloseDisplay();
    // Shows the scene in the windows afresh; false when none could be made.
    bool OpenScreens();
    // Keeps SDL's word on why the windows did not open or went away, and whether for good.
    void NoteWindowTrouble();
    // The scale of the first window's stage, or 1 without windows.
    double FirstScale() const;
    // Whether a picture drawn at (x, y) covers the whole stage of every window (not the margins
    // beside it: a picture drawn from it on starts from black there).
    bool CoversEveryStage(PictureId picture, std::int32_t x, std::int32_t y);
    // Where a draw lies on a stage of that place and scale, and what it draws there; without
    // its picture (only where it lies) when !withPicture.
    Placed PlaceOn(const StagePlace& place, const Drawn& drawn, bool withPicture);
    // Composes the still bottom of every stage that does not hold it yet, its pictures drawn
    // straight from their files, before the pictures over it are read; then lets go of any of
    // them held scaled (one that was drawn over the bottom before it became still).
    void ComposeStillBottoms(const std::vector<Stage*>& stages, const Change& change, const std::vector<Drawn>& shown);

    const Clock& clock_;
    std::unique_ptr<SceneScreens> outputs_;
    bool outputsStarted_ = false;
    struct Screen {
        std::unique_ptr<Stage> stage;
    };
    std::vector<Screen> screens_;
    bool displayOpen_ = false;
    bool displayGone_ = false;
    Uint32 pixelFormat_ = SDL_PIXELFORMAT_RGB888;  // of the stages
    Clock::Duration refreshPeriod_{};
    std::string displayFailure_;
    PictureCache pictures_;
    TextCache texts_;
    std::optional<TextFont> font_;      // of the following texts
    std::vector<SpriteState> sprites_;  // sprite n is element n - 1
    DrawingEvents* handler_ = nullptr;

    DrawRecord draws_;
    bool flipped_ = false;  // a flip asked for a presentation since the last one
    bool redrawEverything_ = false;
    long long framesPresented_ = 0;
};

}  // namespace glimmer
