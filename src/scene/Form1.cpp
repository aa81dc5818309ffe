#include "scene/Form1.h"

#include "model/AssetNames.h"

namespace glimmer {

namespace {

using std::chrono::milliseconds;

// The mouse may end the scene once this many seconds have passed.
constexpr std::int32_t kMouseGraceSeconds = 4;
// SecondsRunning starts again from 0 well before it could overflow.
constexpr std::int32_t kLargestSecondsRunning = 2147400000;

}  // namespace

Form1::Form1(SceneServices services)
    : services_(std::move(services)),
      notices_(services_.store),
      soundSchedule_(services_.sound, services_.store),
      exitRule_(soundSchedule_, services_.platform, services_.loop, services_.clock) {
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

void Form1::CountRunningSecond() {
    ++SecondsRunning;
    school_.LetInStaged(SecondsRunning);
    if (SecondsRunning > kLargestSecondsRunning) SecondsRunning = 0;
    if (SecondsRunning > kMouseGraceSeconds) exitRule_.ArmMouse();
}

void Form1::Form_Load() {
    settings_ = LoadSceneSettings(services_.store);
    InstallFolder = services_.installFolder;
    FirstFrame = true;

    school_.Start();
    for (int k = 1; k <= kFishCount; ++k) {
        school_.SetSpeed(k, settings_.fishSpeed[k]);
        school_.SetWait(k, settings_.fishWait[k]);
    }
    BubblesOn = settings_.bubblesOn;
    FrameDivider = settings_.frameDivider;

    messageLine_.Load(settings_.showMessage, settings_.message, settings_.messageFontSize);
    calendar_.Load(settings_.calendarOn, settings_.calendarCorner);
    notices_.Load(settings_.tuneNoticeSeen, settings_.monitorNoticeSeen);
    soundSchedule_.Load(InstallFolder + std::string(kBubbleSoundFile), settings_.soundVolume, settings_.soundOffAfter);
    exitRule_.Load(settings_.mouseSensitivity);
    services_.platform.KeepDisplayAwake(settings_.powerSave != 0);

    services_.platform.ShowCursor(false);

    OpenDirectDrawSession();
    // A display that could not be opened has ended the scene.
    if (services_.loop.Quitting()) return;
    soundSchedule_.Start(settings_.soundOn);
}

}  // namespace glimmer
