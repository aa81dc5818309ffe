#pragma once

#include <cstdint>
#include <string>

#include "input/ExitRule.h"
#include "model/AssetNames.h"
#include "model/StageGeometry.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "scene/Bubbles.h"
#include "scene/DisplayOpening.h"
#include "scene/DrawingControl.h"
#include "scene/MarginScenery.h"
#include "scene/Overlays.h"
#include "scene/RunningSeconds.h"
#include "scene/SceneSettings.h"
#include "scene/School.h"
#include "scene/StillPicture.h"
#include "settings/SettingsStore.h"
#include "sound/SoundControl.h"
#include "sound/SoundSchedule.h"

namespace glimmer {

// The edges the scene reaches the world through. The real ones are SDL, the INI store and
// Linux; tests hand in recording controls, a store in a temporary folder and a manual clock.
struct SceneServices {
    DrawingControl& drawing;
    SoundControl& sound;
    SettingsStore& store;
    Platform& platform;
    const Clock& clock;
    RandomSource& random;
    EventLoop& loop;
    // The installation folder, ending with a slash.
    std::string installFolder;
};

// The full-screen aquarium (the form of the scene, "Form1"): loads the parts of the scene,
// routes the drawing control's events and the timers to them, and draws their layers in order.
class Form1 final : public DrawingEvents {
public:
    explicit Form1(SceneServices services);

    // --- Loading and unloading -----------------------------------------------------------
    // The form's load event: reads the settings, hands the power setting to the desktop, hides
    // the cursor, opens the display, loads the parts and starts the sound. A display that does
    // not open ends the scene.
    void Form_Load();
    // The form's unload event: stops the sound and shows the cursor again.
    void Form_Unload() { exitRule_.Unload(); }
    // The settings this start read.
    const SceneSettings& Settings() const { return settings_; }
    // What the form says when the display did not take over the screen.
    std::string DisplayTroubleNotice() const { return display_.TroubleNotice(); }
    // The status the program ends with: non-zero when the display could not be opened.
    int ExitCode() const { return exitCode_; }

    // --- Drawing control events ----------------------------------------------------------
    // The frame event, raised kFrameEventsPerSecond times a second: draws the scene on one
    // event out of TunePC, and the first-run notices and the flip on every one.
    void FrameTick() override;
    void MouseMoved() override { exitRule_.MouseMoved(); }
    void MouseButton() override { exitRule_.EndByInput(); }
    // S and Q work the sound; every other key ends the scene.
    void KeyPressed(std::int16_t keyCode) override {
        if (!soundSchedule_.TakeKey(keyCode)) exitRule_.EndByInput();
    }
    void FocusLost() override { exitRule_.FocusLost(); }

    // --- Timers --------------------------------------------------------------------------
    // Once a second: counts the seconds the scene has been running and lets the staged fish in.
    void CountRunningSecond();

    // --- The parts -----------------------------------------------------------------------
    SoundSchedule& Sound() { return soundSchedule_; }
    ExitRule& Exit() { return exitRule_; }
    const ExitRule& Exit() const { return exitRule_; }
    School& Fish() { return school_; }
    const School& Fish() const { return school_; }
    Bubbles& RisingBubbles() { return bubbles_; }
    const Bubbles& RisingBubbles() const { return bubbles_; }

private:
    // The layers of one drawn frame, bottom first; later draws cover earlier ones.
    void DrawScene();

    SceneServices services_;
    SceneSettings settings_;
    DisplayOpening display_;

    // The parts, in the order they load: that order numbers their sprites.
    Calendar calendar_;
    StillPicture water_{kWaterPicture, KeyModeOpaque, {0, 0}};
    MarginScenery margins_;
    StillPicture plants_{kPlantsPicture, KeyModeTransparent, {0, kPlantsTop}};
    StillPicture artifacts_{kArtifactsPicture, KeyModeTransparent, {0, kArtifactsTop}};
    Bubbles bubbles_{services_.drawing, services_.random};
    School school_{services_.drawing, services_.random, services_.clock};
    FirstRunNotices notices_{services_.store};
    MessageLine messageLine_;
    SoundSchedule soundSchedule_{services_.sound, services_.store};
    ExitRule exitRule_{soundSchedule_, services_.platform, services_.loop, services_.clock};

    RunningSeconds runningSeconds_;
    // Frame events since the scene was last drawn.
    std::int16_t frameCounter_ = 0;
    // The timer that counts the seconds of the first-run notices; it stops once they are done.
    int noticeTimer_ = 0;
    int exitCode_ = 0;
};

}  // namespace glimmer
