#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "scene/DrawingControl.h"
#include "scene/sdl/PictureCache.h"
#include "scene/sdl/Presenter.h"
#include "scene/sdl/SceneWindows.h"
#include "scene/sdl/TextCache.h"

namespace glimmer {

// The drawing control on SDL2: the scene composed on the CPU into one back surface of the
// logical size, and each flipped picture shown at most once per display refresh, scaled to
// fit each of its windows (one over each monitor, or a host's window). Frame delays are
// milliseconds of the clock.
class SdlDrawingControl final : public DrawingControl {
public:
    explicit SdlDrawingControl(const Clock& clock, std::unique_ptr<SceneWindows> windows = MonitorWindows());
    ~SdlDrawingControl() override;
    SdlDrawingControl(const SdlDrawingControl&) = delete;
    SdlDrawingControl& operator=(const SdlDrawingControl&) = delete;

    bool InitDisplay(int width, int height, int bitsPerPixel, const std::string& text) override;
    Sprite CreateSprite() override;
    void LoadSpriteFrame(Sprite sprite, int frame, const std::string& fileName, int keyMode) override;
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
    // The display's refresh period.
    Clock::Duration RefreshPeriod() const { return refreshPeriod_; }
    // An expose or size change: everything is drawn and shown again at the next presentation.
    void ShowAgain();
    // Adopts new window sizes (redrawing everything); false when the windows are gone.
    bool FollowWindows();
    // Shows the flipped picture, once for all the flips since the last presentation; true
    // when it presented.
    bool PresentFlipped();

    // The installation folder is missing, and the user has been told: the pictures that are
    // therefore not found are not named one by one.
    void SetPictureFolderMissing() { pictures_.SetFolderMissing(); }

    bool DisplayOpen() const { return back_ != nullptr; }
    // Why the last InitDisplay failed.
    const std::string& DisplayFailure() const { return displayFailure_; }
    // The composed picture, as the next presentation will show it.
    const SDL_Surface* BackSurface() const { return back_; }
    // The decoded picture a sprite's frame draws; nullptr for a frame that draws nothing.
    const SDL_Surface* FramePicture(Sprite sprite, int frame) const;
    long long FramesPresented() const { return framesPresented_; }

private:
    struct SpriteState {
        std::vector<SDL_Surface*> frames;  // index 0 is frame 1; nullptr draws nothing
        int frame = 1;
        int delay = 0;
        Clock::Duration lastStep{};
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    SpriteState* Find(Sprite sprite);
    const SpriteState* Find(Sprite sprite) const;
    void CloseDisplay();
    // Shows the scene in the windows afresh; false when none could be made.
    bool OpenScreens();

    const Clock& clock_;
    bool videoStarted_ = false;
    struct Screen {
        SDL_Window* window;
        std::unique_ptr<Presenter> presenter;
    };
    std::unique_ptr<SceneWindows> windows_;
    std::vector<Screen> screens_;
    SDL_Surface* back_ = nullptr;
    Clock::Duration refreshPeriod_{};
    std::string displayFailure_;
    PictureCache pictures_;
    TextCache texts_;
    std::vector<SpriteState> sprites_;  // sprite n is element n - 1
    DrawingEvents* handler_ = nullptr;

    bool drawnSinceShown_ = false;  // the back surface changed since it was last shown
    bool flipped_ = false;          // and a flip asked for it
    long long framesPresented_ = 0;
};

}  // namespace glimmer
