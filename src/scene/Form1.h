#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "input/ExitRule.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "scene/Bubbles.h"
#include "scene/DrawingControl.h"
#include "scene/Overlays.h"
#include "scene/SceneSettings.h"
#include "scene/School.h"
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

// The full-screen aquarium (the form of the scene, "Form1"): owns the parts of the scene,
// routes the drawing control's events and the timers to them, and holds what they share.
class Form1 final : public DrawingEvents {
public:
    static constexpr int kFrameEventsPerSecond = 360;

    explicit Form1(SceneServices services);

    // --- Loading and unloading (Form1.cpp) ------------------------------------------------
    // The form's load event: reads the settings, sets the start values, opens the display and
    // starts the sound.
    void Form_Load();
    // The form's unload event: stops the sound and shows the cursor again.
    void Form_Unload() { exitRule_.Unload(); }
    // The settings this start read.
    const SceneSettings& Settings() const { return settings_; }

    // --- Display and pictures (DisplayOpening.cpp, SpriteCatalogue.cpp) ----------------
    // Opens the 800 x 600 display at the desktop's depth where the scene trusts it, else at 16
    // bits, then loads the pictures; a trusted depth that does not open ends the scene, saying
    // why unless the display went away (then nothing can be said about its colour).
    void OpenDirectDrawSession();
    void LoadSpriteCatalogue();
    // What the form says when the display did not take over the screen: its two labels over
    // the display modes it listed.
    std::string DisplayTroubleNotice() const;

    // --- Drawing control events (FrameComposition.cpp; the others go to the parts) --------
    // The frame event, raised kFrameEventsPerSecond times a second: draws the scene on one
    // event out of FrameDivider.
    void FrameTick() override;
    void MouseMoved() override { exitRule_.MouseMoved(); }
    void MouseButton() override { exitRule_.EndByInput(); }
    // S and Q work the sound; every other key ends the scene.
    void KeyPressed(std::int16_t keyCode) override {
        if (!soundSchedule_.TakeKey(keyCode)) exitRule_.EndByInput();
    }
    void FocusLost() override { exitRule_.FocusLost(); }

    // --- Timers (Form1.cpp) --------------------------------------------------------------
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

    // --- Scene fields --------------------------------------------------------------------
    // Values from the settings.
    std::int16_t BubblesOn = 0;
    std::int16_t FrameDivider = 0;
    std::string InstallFolder;

    // Pictures, loaded by the sprite catalogue.
    Sprite WaterSprite = 0, ArtifactsSprite = 0, PlantsSprite = 0, CalendarSprite = 0;
    Sprite TuneNoticeSprite = 0, MonitorNoticeSprite = 0;

    // Timing.
    bool FirstFrame = false;
    std::int16_t FrameCounter = 0;
    std::int32_t SecondsRunning = 0;

    // Status the program ends with: non-zero when the display could not be opened.
    int ExitCode = 0;

private:
    SceneServices services_;
    SceneSettings settings_;
    School school_{services_.drawing, services_.random, services_.clock};
    Bubbles bubbles_{services_.drawing, services_.random};
    MessageLine messageLine_;
    Calendar calendar_;
    FirstRunNotices notices_;
    SoundSchedule soundSchedule_;
    ExitRule exitRule_;
    // The timer that counts the seconds of the first-run notices; it stops once they are done.
    int noticeTimer_ = 0;
    // The display modes as listed when the display was opened, such as "800x600x32".
    std::vector<std::string> listedModes_;
};

}  // namespace glimmer
