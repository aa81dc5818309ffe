#include "sound/SoundSchedule.h"

#include <algorithm>
#include <array>
#include <limits>

#include "model/AssetNames.h"
#include "model/SettingsTable.h"
#include "settings/Conversions.h"
#include "settings/SettingReaders.h"

namespace glimmer {

namespace {

constexpr std::int16_t kSoundOnKey = 83;   // S
constexpr std::int16_t kSoundOffKey = 81;  // Q

// The second count starts again after a day.
constexpr std::int32_t kLastSecondCounted = 86398;

}  // namespace

SoundSchedule::SoundSchedule(SoundControl& sound, const SettingsReader& store) : sound_(sound), store_(store) {}

void SoundSchedule::Load(const SceneSettings& settings, const std::string& installFolder) {
    soundFile_ = installFolder + std::string(kBubbleSoundFile);
    volume_ = settings.soundVolume;
    stopAfter_ = settings.soundOffAfter;
    if (stopAfter_ == kNever) return;
    const auto minutes = ToNumber(stopAfter_);
    const auto* match =
        std::find_if(kSoundOffMinutes.begin(), kSoundOffMinutes.end(), [&](int choice) { return minutes == choice; });
    // A count that is not offered keeps the stop at 0 seconds: the first second stops the sound.
    if (match != kSoundOffMinutes.end()) stopSecond_ = static_cast<std::int16_t>(*match * 60);
}

void SoundSchedule::Start(std::int16_t soundOn) {
    sound_.StopSound(buffer_);
    buffer_ = sound_.LoadSound(soundFile_);
    if (soundOn == 1) {
        sound_.PlaySoundLooped(buffer_);
        sound_.SetSoundVolume(buffer_, volume_);
        sound_.SetSoundOption(buffer_, 0);
    } else if (soundOn == 0) {
        sound_.MuteSound(buffer_);
    }
}

bool SoundSchedule::TakeKey(std::int16_t keyCode) {
    switch (keyCode) {
        // Read afresh, so that a change made in the settings dialog counts at the next S.
        case kSoundOnKey: Start(ReadIntegerSetting(store_, kSoundSetting, "1")); return true;
        case kSoundOffKey: StopAll(); return true;
        default: return false;
    }
}

void SoundSchedule::SecondPassed() {
    if (stopAfter_ == kNever) return;
    ++seconds_;
    if (seconds_ >= stopSecond_) StopAll();
    if (seconds_ > kLastSecondCounted) seconds_ = 0;
}

void SoundSchedule::MinutePassed() {
    // The count rests at its top after about 22 days instead of overflowing; the minute at
    // which it stops the sound came once, on the way up.
    if (minutes_ == std::numeric_limits<std::int16_t>::max()) return;
    ++minutes_;
    // "Never" is no number, so it matches no minute.
    if (ToNumber(stopAfter_) == minutes_) StopBubbles();
}

void SoundSchedule::StopAll() { sound_.StopAllSounds(); }

void SoundSchedule::StopBubbles() { sound_.StopSound(buffer_); }

}  // namespace glimmer
