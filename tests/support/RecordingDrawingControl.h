#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "scene/DrawingControl.h"

namespace glimmer::testing {

// A drawing control that draws nothing but keeps sprite positions, frames and frame
// delays exactly as the real one does, and records every call in order.
class RecordingDrawingControl final : public DrawingControl {
public:
    struct Call {
        std::string_view operation;
        Sprite sprite = 0;
        std::vector<long long> numbers;  // the call's other numeric arguments, in order
        std::string text;                // file name, font name or drawn text
    };

    struct SpriteState {
        std::vector<std::string> frameFiles;  // index 0 is frame 1
        std::vector<int> keyModes;
        int frame = 1;
        int delay = 0;
        Clock::Duration lastStep{};
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    explicit RecordingDrawingControl(const Clock& clock) : clock_(clock) {}

    bool InitDisplay(int width, int height, int bitsPerPixel, const std::string& text) override;
    OpeningFailure InitFailure() const override { return initFailure; }
    bool DisplayGone() const override { return displayGone; }
    ViewMargins Margins() const override { return margins; }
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
    void SetEventHandler(DrawingEvents* handler) override { eventHandler = handler; }

    const SpriteState& SpriteAt(Sprite sprite) const { return sprites_.at(sprite); }
    // The first sprite whose first frame was loaded from fileName; 0 when there is none.
    Sprite SpriteLoadedFrom(std::string_view fileName) const;
    std::vector<Call> CallsOf(std::string_view operation) const;
    int CountOf(std::string_view operation) const;
    void ClearCalls() { calls.clear(); }

    // What InitDisplay answers, by bits per pixel; depths not listed open.
    std::map<int, bool> initDisplayResults;
    // Why a depth that does not open failed; by default the display would not take it.
    OpeningFailure initFailure{.colourDepth = true, .cause = ""};
    bool displayGone = false;
    // What Margins answers: the screens' shape beside the stage's.
    ViewMargins margins;
    // Set false to keep long runs light: sprite state is still kept.
    bool recording = true;
    std::vector<Call> calls;
    DrawingEvents* eventHandler = nullptr;

private:
    void Record(std::string_view operation, Sprite sprite, std::vector<long long> numbers = {}, std::string text = {});
    SpriteState& At(Sprite sprite) { return sprites_.at(sprite); }
    void KeepFrame(Sprite sprite, int frame, const std::string& fileName, int keyMode);

    const Clock& clock_;
    std::map<Sprite, SpriteState> sprites_;
    Sprite nextSprite_ = 1;
};

}  // namespace glimmer::testing
