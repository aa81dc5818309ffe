#pragma once

#include <cstdint>
#include <string>

#include "scene/SceneSettings.h"
#include "settings/SettingsStore.h"
#include "sound/SoundControl.h"

namespace glimmer {

// The bubbling sound of the scene: started at load and by the S key, stopped by Q, and ended
// after the minutes chosen in the settings.
class SoundSchedule {
public:
    // `store` is read afresh at each S.
    SoundSchedule(SoundControl& sound, const SettingsReader& store);

    // At load: the bubbling loop's file in the installation folder, its Volume and SoundOff, the
    // minutes after which the sound ends ("Never", one of the dialog's choices, or anything else,
    // which ends it at the first second).
    void Load(const SceneSettings& settings, const std::string& installFolder);

    // Loads the bubbles afresh and plays them looped (soundOn 1) or muted (0); any other
    // value only loads them.
    void Start(std::int16_t soundOn);

    // S starts the sound again as the store says now, Q stops every sound; false for any other key.
    bool TakeKey(std::int16_t keyCode);

    // Once a second: from the chosen minutes on, every sound is stopped, so that a sound
    // started again with S ends within a second.
    void SecondPassed();
    // Once a minute: at the chosen minute the bubbles are stopped, once.
    void MinutePassed();

    void StopAll();
    void StopBubbles();
    // The buffer of the bubbles' last start; 0 before the first.
    std::int16_t BubblesBuffer() const { return buffer_; }

private:
    SoundControl& sound_;
    const SettingsReader& store_;
    std::string soundFile_;
    std::int16_t volume_ = 0;
    std::string stopAfter_;
    std::int16_t buffer_ = 0;
    std::int16_t stopSecond_ = 0;
    std::int32_t seconds_ = 0;
    std::int16_t minutes_ = 0;
};

}  // namespace glimmer
