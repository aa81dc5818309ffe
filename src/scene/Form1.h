#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Platform.h"
#include "platform/PowerPolicy.h"
#include "platform/RandomSource.h"
#include "scene/DrawingControl.h"
#include "settings/SettingsStore.h"
#include "sound/SoundControl.h"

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
    PowerPolicy& power;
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

// The full-screen aquarium: every field of the scene, its timers and the handlers of its
// events. Each behaviour lives in a file of its own and works on these fields.
class Form1 final : public DrawingEvents {
public:
    static constexpr int kFishCount = 9;
    static constexpr int kSmallBubbleCount = 150;
    static constexpr int kMediumBubbleCount = 150;
    static constexpr int kLargeBubbleCount = 100;
    static constexpr int kFrameEventsPerSecond = 360;

    explicit Form1(SceneServices services);

    // --- Loading (Form1.cpp) -------------------------------------------------------------
    // Reads the settings, sets the start values, opens the display and starts the sound.
    void Form_Load();
    // Writes every first-run value, overwriting what is there.
    void SetRegistry();

    // --- Display and pictures (DisplayOpening.cpp, SpriteCatalogue.cpp) ----------------
    void OpenDirectDrawSession();
    void LoadSpriteCatalogue();
    // What the form says when the display did not take over the screen: its two labels
    // (Label1, Label2) over the listed modes.
    std::string DisplayTroubleNotice() const;

    // --- Drawing control events (FrameComposition.cpp; input/Input.cpp) -----------------
    void FrameTick() override;
    void MouseMoved() override;
    void MouseButton() override;
    void KeyPressed(std::int16_t keyCode) override;
    void FocusLost() override { Form_LostFocus(); }

    // --- What one drawn frame does for each element ---------------------------------------
    void SwimFish(int fish);         // fish 1..7 (SwimmingFish.cpp)
    void CrawlBottomFish(int fish);  // fish 8, 9 (BottomFish.cpp)
    void RiseBubbles();              // Bubbles.cpp
    void DrawUserMessage();          // Overlays.cpp
    void DrawCalendar();             // Overlays.cpp
    void DrawTuneNotice();           // Overlays.cpp
    void DrawMonitorNotice();        // Overlays.cpp

    // --- Timers (FishScheduler.cpp, Overlays.cpp, sound/SoundStart.cpp) -----------------
    void TimerFish_Timer();
    void TimerTotal_Timer();
    void Timer3_Timer();
    void Timer2_Timer();
    void TimerApp_Timer();

    // --- Sound (sound/SoundStart.cpp) ----------------------------------------------------
    void OpenDirectSoundSession();
    void SoundOff();

    // --- Shutdown (input/Input.cpp) ------------------------------------------------------
    // Ends the scene: stops the loop and gives the desktop back. Nothing fires afterwards.
    void CloseDown();
    void Form_Unload();
    void Form_LostFocus();

    // --- Scene fields --------------------------------------------------------------------
    // Values from the store.
    std::int16_t ShowMessage = 0;
    std::string MessageText;
    std::int16_t MessageFontSize = 0;
    std::int16_t BubblesOn = 0;
    std::int16_t CalendarOn = 0;
    std::int16_t CalendarCorner = 0;
    std::int16_t FrameDivider = 0;
    std::int16_t MouseSensitivity = 0;
    std::int16_t Force16Mode = 0;
    std::int16_t SoundOn = 0;
    std::string SoundOffAfter;  // the stored minutes, or "Never"
    std::int16_t SoundVolume = 0;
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

    // Pictures.
    Sprite WaterSprite = 0, ArtifactsSprite = 0, PlantsSprite = 0, CalendarSprite = 0;
    Sprite TuneNoticeSprite = 0, MonitorNoticeSprite = 0;

    // Timing and notices.
    bool FirstFrame = false;
    std::int16_t FrameCounter = 0;
    std::int32_t SecondsRunning = 0;
    bool MouseArmed = false;
    bool TuneNoticeSeen = false;
    bool MonitorNoticeSeen = false;
    std::int16_t NoticeSeconds = 0;
    std::int16_t NoticeCountdown = 0;

    // Sound.
    std::int16_t SoundBuffer = 0;
    std::int16_t SoundStopSeconds = 0;
    std::int32_t SoundSeconds = 0;
    std::int16_t SoundMinutes = 0;

    // Input.
    std::int16_t MouseMoveCount = 0;
    std::int32_t MouseWindowStart = 0;  // seconds since midnight the counting window opened; 0: none

    // Display opening: the modes listed as "800x600x32", and the one matching the desktop.
    std::vector<DisplayMode> DisplayModes;
    std::int32_t DisplayModeIndex = 0;
    std::vector<std::string> List1;
    int List1Selected = -1;

    // Status the program ends with: non-zero when the display could not be opened.
    int ExitCode = 0;

    // The form's timers, by their numbers in the event loop.
    int TimerFish = 0, TimerTotal = 0, Timer3 = 0, Timer2 = 0, TimerApp = 0;

private:
    // A key, a button or enough movement: stops the sound and closes the scene (input/Input.cpp).
    void EndSceneByInput();

    std::int16_t ReadInteger(std::string_view section, std::string_view key, std::string_view readerDefault) const;

    SceneServices services_;
    std::array<BottomFishState, 2> bottomFish_{};
};

}  // namespace glimmer
