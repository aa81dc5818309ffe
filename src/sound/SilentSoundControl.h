#pragma once

#include "sound/SoundControl.h"

namespace glimmer {

// The sound control of a machine without sound: every buffer stays silent.
class SilentSoundControl final : public SoundControl {
public:
    std::int16_t LoadSound(const std::string&) override { return 0; }
    void StopSound(std::int16_t) override {}
    void PlaySoundLooped(std::int16_t) override {}
    void MuteSound(std::int16_t) override {}
    void StopAllSounds() override {}
    void SetSoundVolume(std::int16_t, std::int32_t) override {}
    void SetSoundOption(std::int16_t, std::int32_t) override {}
};

}  // namespace glimmer
