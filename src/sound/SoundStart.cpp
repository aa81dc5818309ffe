#include <algorithm>
#include <array>
#include <limits>

#include "scene/Form1.h"
#include "settings/Conversions.h"

namespace glimmer {

namespace {

constexpr std::string_view kBubbleSoundFile = "bubbles1.wav";

// The stop-after choices the settings dialog offers, in minutes.
constexpr std::array<std::int16_t, 19> kStopAfterMinutes{1,  2,  3,   4,   5,   10,  15,  20,  30, 45,
                                                         60, 90, 120, 180, 240, 300, 360, 420, 480};

bool NeverStops(const std::string& soundOffAfter) { return soundOffAfter == "Never"; }

}  // namespace

void Form1::OpenDirectSoundSession() {
    SoundControl& sound = services_.sound;
    sound.StopSound(SoundBuffer);
    SoundBuffer = sound.LoadSound(InstallFolder + std::string(kBubbleSoundFile));
    // Read afresh, so that a change made in the settings dialog counts at the next S.
    SoundOn = ReadInteger("settings", "Sound", "1");
    if (SoundOn == 1) {
        sound.PlaySoundLooped(SoundBuffer);
        sound.SetSoundVolume(SoundBuffer, SoundVolume);
        sound.SetSoundOption(SoundBuffer, 0);
    } else if (SoundOn == 0) {
        sound.MuteSound(SoundBuffer);
    }
}

void Form1::SoundOff() {
    const auto minutes = ToNumber(SoundOffAfter);
    const auto* match = std::find_if(kStopAfterMinutes.begin(), kStopAfterMinutes.end(),
                                     [&](std::int16_t choice) { return minutes == choice; });
    // A count that is not offered keeps the stop at 0 seconds: the first tick stops the sound.
    if (match != kStopAfterMinutes.end()) SoundStopSeconds = static_cast<std::int16_t>(*match * 60);
}

void Form1::Timer2_Timer() {
    if (NeverStops(SoundOffAfter)) return;
    ++SoundSeconds;
    // From the limit on, a sound restarted with S is stopped again at the next tick.
    if (SoundSeconds >= SoundStopSeconds) services_.sound.StopAllSounds();
    if (SoundSeconds > 86398) SoundSeconds = 0;
}

void Form1::TimerApp_Timer() {
    // The count rests at its top after about 22 days instead of overflowing; the minute at
    // which it stops the sound came once, on the way up.
    if (SoundMinutes == std::numeric_limits<std::int16_t>::max()) return;
    ++SoundMinutes;
    // "Never" is no number, so it matches no minute.
    if (ToNumber(SoundOffAfter) == SoundMinutes) services_.sound.StopSound(SoundBuffer);
}

}  // namespace glimmer
