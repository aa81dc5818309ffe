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
#include "scene/DrawingControl.h"
#include "scene/Overlays.h"
#include "scene/SceneSettings.h"
#include "settings/SettingsStore.h"
#include "shell/Module1.h"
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
    Module1& shell;
    // The installation folder, ending with a slash.
    std::string installFolder;
};

// One fish of the scene, bound for the whole run to one sprite and one behaviour.
struct FishState {
    Sprite SpriteId = 0;
    std::int16_t StepX = 0;       // X at which the fish last sank a step
    std::int16_t StepCheckX = 0;  // X read back for the step test
    std::int16_t StepDelta = 0;   // StepCheckX - StepX
    std::int16_t EdgeX = 0;       // X read back for the edge test
    std::int16_t EntryY = 0;      // height at which the fish re-enters
    bool Waiting = false;         // off-screen, not drawn, waiting to re-enter
    std::int16_t WaitSeconds = 0;
    std::int16_t Mode = 0;  // bottom fish: behaviour 1..6; fish 7: drawn frames 0, 1
};

// What fish 8 and 9 keep beyond their FishState.
struct BottomFishState {
    std::int16_t ModeTicks = 0;  // seconds since Mode was last chosen, 0..5
    std::int16_t CurY = 0;       // Y read back on each drawn frame
    bool Resting = false;        // not moving sideways
};

// The full-screen aquarium (the form of the scene, "Form1"): owns the parts of the scene,
// routes the drawing control's events and the timers to them, and holds what they share.
class Form1 final : public DrawingEvents {
public:
    static constexpr int kFishCount = 9;
    static constexpr int kSmallBubbleCount = 150;
    static constexpr int kMediumBubbleCount = 150;
    static constexpr int kLargeBubbleCount = 100;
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
    // bits, then loads the pictures; a trusted depth that does not open ends the scene.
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

    // --- What one drawn frame does for each element ---------------------------------------
    void SwimFish(int fish);         // fish 1..7 (SwimmingFish.cpp)
    void CrawlBottomFish(int fish);  // fish 8, 9 (BottomFish.cpp)
    void RiseBubbles();              // Bubbles.cpp

    // --- Timers (FishScheduler.cpp) ------------------------------------------------------
    void TimerFish_Timer();
    void TimerTotal_Timer();

    // --- The parts -----------------------------------------------------------------------
    SoundSchedule& Sound() { return soundSchedule_; }
    ExitRule& Exit() { return exitRule_; }

    // --- Scene fields --------------------------------------------------------------------
    // Values from the settings.
    std::int16_t BubblesOn = 0;
    std::int16_t FrameDivider = 0;
    std::array<std::int16_t, kFishCount + 1> FishSpeed{};       // 1..9 used
    std::array<std::int16_t, kFishCount + 1> FishWait{};        // 1..9 used
    std::array<std::int16_t, kFishCount + 1> FishFrameDelay{};  // 1..9 used
    std::string InstallFolder;

    // The nine fish, 1..9; element 0 is never used.
    std::array<FishState, kFishCount + 1> SceneFish{};
    // Fish 8 and 9 only.
    BottomFishState& BottomFish(int fish) { return bottomFish_.at(static_cast<std::size_t>(fish - 8)); }

    // Bubbles, 1..count used.
    std::array<Sprite, kSmallBubbleCount + 1> SmallBubbles{};
    std::array<Sprite, kMediumBubbleCount + 1> MediumBubbles{};
    std::array<Sprite, kLargeBubbleCount + 1> LargeBubbles{};
    Sprite BubbleColumn1 = 0;
    Sprite BubbleColumn2 = 0;
    std::int16_t BubbleColumnY1 = 0, BubbleColumnY2 = 0;
    std::int16_t SmallBubbleY = 0, SmallBubbleRoll = 0, SmallBubbleX = 0;
    std::int16_t MediumBubbleY = 0, MediumBubbleRoll = 0, MediumBubbleX = 0;
    std::int16_t LargeBubbleY = 0, LargeBubbleRoll = 0, LargeBubbleX = 0;

    // Pictures, loaded by the sprite catalogue.
    Sprite WaterSprite = 0, ArtifactsSprite = 0, PlantsSprite = 0, CalendarSprite = 0;
    Sprite TuneNoticeSprite = 0, MonitorNoticeSprite = 0;

    // Timing.
    bool FirstFrame = false;
    std::int16_t FrameCounter = 0;
    std::int32_t SecondsRunning = 0;

    // Status the program ends with: non-zero when the display could not be opened.
    int ExitCode = 0;

    // The form's timers, by their numbers in the event loop.
    int TimerFish = 0, TimerTotal = 0;

private:
    SceneServices services_;
    SceneSettings settings_;
    MessageLine messageLine_;
    Calendar calendar_;
    FirstRunNotices notices_;
    SoundSchedule soundSchedule_;
    ExitRule exitRule_;
    // The timer that counts the seconds of the first-run notices; it stops once they are done.
    int noticeTimer_ = 0;
    // The display modes as listed when the display was opened, such as "800x600x32".
    std::vector<std::string> listedModes_;
    std::array<BottomFishState, 2> bottomFish_{};
};

}  // namespace glimmer
