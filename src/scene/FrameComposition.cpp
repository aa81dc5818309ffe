#include "scene/Form1.h"

namespace glimmer {

namespace {
// The frame counter never passes this, so a divider above it never draws the scene.
constexpr std::int16_t kLargestFrameCount = 40;
}  // namespace

void Form1::FrameTick() {
    // The staged entries of the fish count from the first frame, not from loading.
    if (FirstFrame) {
        SecondsRunning = 0;
        FirstFrame = false;
    }

    // The scene is drawn on one frame event out of FrameDivider; later draws cover earlier ones.
    if (FrameCounter == FrameDivider) {
        DrawingControl& drawing = services_.drawing;
        drawing.DrawSprite(WaterSprite);
        drawing.DrawSprite(ArtifactsSprite);
        if (messageLine_.Shown()) messageLine_.Draw(drawing);
        school_.Swim(1);
        school_.Swim(3);
        school_.Swim(4);
        school_.Swim(5);
        if (BubblesOn == 1) bubbles_.Rise();
        drawing.DrawSprite(PlantsSprite);
        school_.Swim(6);
        school_.Swim(7);
        if (calendar_.Shown()) calendar_.Draw(drawing, CalendarSprite, services_.clock);
        school_.Swim(2);
        school_.Crawl(8);
        school_.Crawl(9);
        FrameCounter = 0;
    }

    ++FrameCounter;
    if (FrameDivider == 0) FrameCounter = 0;
    if (FrameCounter > kLargestFrameCount) FrameCounter = 0;

    // The first-run notices stand on top of everything, on every frame event.
    notices_.Draw(services_.drawing, TuneNoticeSprite, MonitorNoticeSprite);
    services_.drawing.FlipDisplay();
}

}  // namespace glimmer
