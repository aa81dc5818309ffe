#include "scene/Form1.h"

#include "model/Timing.h"

namespace glimmer {

namespace {

using std::chrono::milliseconds;

// The mouse may end the scene once this many seconds have passed.
constexpr std::int32_t kMouseGraceSeconds = 4;
// The frame counter never passes this, so a divider above it never draws the scene.
constexpr std::int16_t kLargestFrameCount = 40;

}  // namespace

Form1::Form1(SceneServices services) : services_(std::move(services)) {
    // The timers, in the order they fire when they come due together.
    EventLoop& loop = services_.loop;
    loop.AddTimer(milliseconds(1000), true, [this] { school_.CountSecond(); });
    loop.AddTimer(milliseconds(1000), true, [this] { CountRunningSecond(); });
    noticeTimer_ = loop.AddTimer(milliseconds(1000), true, [this] {
        if (!notices_.SecondPassed()) services_.loop.EnableTimer(noticeTimer_, false);
    });
    // From the chosen minutes on, this one stops every sound each second ...
    loop.AddTimer(milliseconds(1000), true, [this] { soundSchedule_.SecondPassed(); });
    // ... and this one stops the bubbles at the chosen minute.
    loop.AddTimer(milliseconds(60000), true, [this] { soundSchedule_.MinutePassed(); });
    loop.SetFrameEvent(kFrameEventsPerSecond, [this] { FrameTick(); });
    services_.drawing.SetEventHandler(this);
}

void Form1::Form_Load() {
    settings_ = LoadSceneSettings(services_.store);
    services_.platform.KeepDisplayAwake(settings_.powerSave != 0);
    services_.platform.ShowCursor(false);

    DrawingControl& drawing = services_.drawing;
    if (!display_.Open(drawing, services_.platform, settings_.force16Bits != 0)) {
        // The scene ends before it starts.
        exitCode_ = 1;
        exitRule_.Unload();
        services_.loop.Quit();
        return;
    }

    // The parts load in the order that numbers their sprites.
    const std::string& folder = services_.installFolder;
    calendar_.Load(settings_, drawing, folder);
    water_.Load(drawing, folder);
    margins_.Load(drawing, folder);
    plants_.Load(drawing, folder);
    artifacts_.Load(drawing, folder);
    bubbles_.Load(settings_, folder);
    school_.Load(settings_, folder);
    notices_.Load(settings_, drawing, folder);
    messageLine_.Load(settings_);
    soundSchedule_.Load(settings_, folder);
    exitRule_.Load(settings_);
    soundSchedule_.Start(settings_.soundOn);
}

void Form1::CountRunningSecond() {
    runningSeconds_.Count();
    school_.LetInStaged(runningSeconds_.Seconds());
    if (runningSeconds_.Seconds() > kMouseGraceSeconds) exitRule_.ArmMouse();
}

void Form1::FrameTick() {
    // The staged entries of the fish count from the first frame, not from loading.
    runningSeconds_.FrameEvent();

    // The scene is drawn on one frame event out of TunePC.
    const std::int16_t divider = settings_.frameDivider;
    if (frameCounter_ == divider) {
        DrawScene();
        frameCounter_ = 0;
    }
    ++frameCounter_;
    if (divider == 0) frameCounter_ = 0;
    if (frameCounter_ > kLargestFrameCount) frameCounter_ = 0;

    // The first-run notices stand on top of everything, on every frame event.
    notices_.Draw(services_.drawing);
    services_.drawing.FlipDisplay();
}

void Form1::DrawScene() {
    DrawingControl& drawing = services_.drawing;
    water_.Draw(drawing);
    margins_.DrawBehind(drawing);
    artifacts_.Draw(drawing);
    messageLine_.Draw(drawing);
    school_.Swim(1);
    school_.Swim(3);
    school_.Swim(4);
    school_.Swim(5);
    bubbles_.Rise();
    plants_.Draw(drawing);
    margins_.DrawPlants(drawing);
    school_.Swim(6);
    school_.Swim(7);
    calendar_.Draw(drawing, services_.clock);
    school_.Swim(2);
    school_.Crawl(8);
    school_.Crawl(9);
}

}  // namespace glimmer
