#include "scene/Form1.h"

namespace glimmer {

namespace {

using std::chrono::milliseconds;

constexpr std::string_view kBubbleSoundFile = "bubbles1.wav";

// The animation delay of a fish follows its speed: faster fish beat their tails faster.
std::int16_t FrameDelayForSpeed(std::int16_t speed) {
    switch (speed) {
        case 2: return 40;
        case 3: return 30;
        case 4: return 20;
        default: return 50;
    }
}

}  // namespace

Form1::Form1(SceneServices services)
    : services_(std::move(services)),
      notices_(services_.store),
      soundSchedule_(services_.sound, services_.store),
      exitRule_(soundSchedule_, services_.platform, services_.loop, services_.clock) {
    // The timers, in the order they fire when they come due together.
    EventLoop& loop = services_.loop;
    TimerFish = loop.AddTimer(milliseconds(1000), true, [this] { TimerFish_Timer(); });
    TimerTotal = loop.AddTimer(milliseconds(1000), true, [this] { TimerTotal_Timer(); });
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
    services_.shell.HookSceneWindow();

    settings_ = LoadSceneSettings(services_.store);
    InstallFolder = services_.installFolder;
    FirstFrame = true;

    // Fish 1 is on screen from the start; the others come in one by one. The fish that
    // enter from the right start their step count at the right edge.
    for (int k = 1; k <= kFishCount; ++k) {
        FishState& fish = SceneFish[k];
        fish.Waiting = k != 1;
        fish.WaitSeconds = 0;
        fish.StepX = (k == 3 || k == 6 || k == 7 || k == 8) ? 800 : 0;
    }
    for (int k : {8, 9}) {
        SceneFish[k].Mode = 1;
        BottomFish(k).ModeTicks = 0;
    }
    for (int k = 1; k <= kFishCount; ++k) {
        FishSpeed[k] = settings_.fishSpeed[k];
        FishFrameDelay[k] = FrameDelayForSpeed(FishSpeed[k]);
        FishWait[k] = settings_.fishWait[k];
    }
    BubblesOn = settings_.bubblesOn;
    FrameDivider = settings_.frameDivider;

    messageLine_.Load(settings_.showMessage, settings_.message, settings_.messageFontSize);
    calendar_.Load(settings_.calendarOn, settings_.calendarCorner);
    notices_.Load(settings_.tuneNoticeSeen, settings_.monitorNoticeSeen);
    soundSchedule_.Load(InstallFolder + std::string(kBubbleSoundFile), settings_.soundVolume, settings_.soundOffAfter);
    exitRule_.Load(settings_.mouseSensitivity);
    services_.shell.SetPowerSaveBlock(settings_.powerSave);

    services_.platform.ShowCursor(false);

    OpenDirectDrawSession();
    // A display that could not be opened has ended the scene.
    if (services_.loop.Quitting()) return;
    soundSchedule_.Start(settings_.soundOn);
}

}  // namespace glimmer
