#include "scene/Form1.h"

#include "settings/Conversions.h"
#include "settings/SettingKeys.h"
#include "settings/SettingReaders.h"

namespace glimmer {

namespace {

using std::chrono::milliseconds;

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

Form1::Form1(SceneServices services) : services_(std::move(services)) {
    EventLoop& loop = services_.loop;
    TimerFish = loop.AddTimer(milliseconds(1000), true, [this] { TimerFish_Timer(); });
    TimerTotal = loop.AddTimer(milliseconds(1000), true, [this] { TimerTotal_Timer(); });
    Timer3 = loop.AddTimer(milliseconds(1000), true, [this] { Timer3_Timer(); });
    Timer2 = loop.AddTimer(milliseconds(1000), true, [this] { Timer2_Timer(); });
    TimerApp = loop.AddTimer(milliseconds(60000), true, [this] { TimerApp_Timer(); });
    loop.SetFrameEvent(kFrameEventsPerSecond, [this] { FrameTick(); });
    services_.drawing.SetEventHandler(this);
}

std::int16_t Form1::ReadInteger(std::string_view section, std::string_view key,
                                std::string_view readerDefault) const {
    return ReadIntegerSetting(services_.store, section, key, readerDefault);
}

void Form1::Form_Load() {
    services_.power.HookSceneWindow();

    InstallFolder = services_.installFolder;
    MouseArmed = false;
    FirstFrame = true;

    // Anything but the number 2, a damaged or hand-edited value included, writes the first-run values.
    if (ToInteger(services_.store.ReadSetting(kApplication, "Settings", "SetReg", "1")) != 2) SetRegistry();

    Force16Mode = ReadInteger("Settings", "Force16", "1");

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

    ShowMessage = ReadInteger("Settings", "ShowMsg", "1");
    MessageText = services_.store.ReadSetting(kApplication, "Settings", "Message", "1");
    MessageFontSize = ReadInteger("Settings", "FontSize", "1");
    BubblesOn = ReadInteger("Settings", "Bubbles", "1");
    SoundOn = ReadInteger("Settings", "Sound", "1");
    SoundOffAfter = services_.store.ReadSetting(kApplication, "Settings", "SoundOff", "1");
    if (ToNumber(SoundOffAfter) == 0.0) SoundOffAfter = "Never";
    SoundVolume = ReadInteger("Settings", "Volume", "1");
    CalendarCorner = ReadInteger("Settings", "CalPos", "1");
    CalendarOn = ReadInteger("Settings", "Calendar", "1");

    for (int k = 1; k <= kFishCount; ++k) {
        FishSpeed[k] = ReadInteger("Fish", "FishSpd" + std::to_string(k), "1");
        FishFrameDelay[k] = FrameDelayForSpeed(FishSpeed[k]);
    }
    for (int k = 1; k <= kFishCount; ++k) FishWait[k] = ReadInteger("Fish", "FishFrq" + std::to_string(k), "1");

    MouseSensitivity = ReadInteger("Settings", "MouseSen", "1");
    FrameDivider = ReadInteger("Settings", "TunePC", "1");
    services_.power.SetPowerSaveBlock(ReadInteger("Settings", "PwrSave", "1"));

    if (SoundOffAfter != "Never") SoundOff();

    services_.platform.ShowCursor(false);

    OpenDirectDrawSession();
    // A display that could not be opened has ended the scene.
    if (services_.loop.Quitting()) return;
    OpenDirectSoundSession();
}

void Form1::SetRegistry() {
    for (const SettingKey& entry : FirstRunValues())
        services_.store.WriteSetting(kApplication, entry.section, entry.key, entry.firstRunValue);
}

}  // namespace glimmer
