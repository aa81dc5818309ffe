#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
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

    // Runs the scene until the loop quits: input, the frame events and timer ticks that
    // came due, and the flipped picture, waking at most once per display refresh. SIGTERM
    // or SIGINT ends the scene at the next wake, as closing its window does, and so do the
    // windows going away (a host's window destroyed).
    void Run(EventLoop& loop);
    // One wake of Run. Returns when the next one is due.
    Clock::Duration RunOnce(EventLoop& loop);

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
    // Follows the windows: a new size is shown at once, windows gone end the loop.
    void FollowWindows(EventLoop& loop);
    void DispatchEvents(EventLoop& loop);
    // The window was closed or the program asked to end: the scene ends as by a key.
    void EndAsClosed(EventLoop& loop);
    // Whether a motion event is the pointer really moving, not SDL telling where it is.
    bool PointerMoved(int x, int y);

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
    std::optional<SDL_Point> pointer_;
    SDL_Keycode lonelyModifier_ = SDLK_UNKNOWN;  // a modifier key held with no other key yet
};

}  // namespace glimmer
