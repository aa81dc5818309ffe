#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sound/SoundControl.h"

namespace glimmer::testing {

// A sound control that plays nothing and records every call in order. Buffers are
// numbered 1, 2, 3 ... by the loads that succeed.
class RecordingSoundControl final : public SoundControl {
public:
    struct Call {
        std::string_view operation;
        std::int16_t buffer = 0;
        std::int32_t value = 0;  // volume or option
        std::string fileName;
    };

    std::int16_t LoadSound(const std::string& fileName) override;
    void StopSound(std::int16_t buffer) override { Record("StopSound", buffer); }
    void PlaySoundLooped(std::int16_t buffer) override { Record("PlaySoundLooped", buffer); }
    void MuteSound(std::int16_t buffer) override { Record("MuteSound", buffer); }
    void StopAllSounds() override { Record("StopAllSounds"); }
    void SetSoundVolume(std::int16_t buffer, std::int32_t volume) override { Record("SetSoundVolume", buffer, volume); }
    void SetSoundOption(std::int16_t buffer, std::int32_t option) override { Record("SetSoundOption", buffer, option); }

    // The operation names in call order, e.g. {"StopSound", "LoadSound", "PlaySoundLooped"}.
    std::vector<std::string_view> Operations() const;
    // The calls from `from` on, one line each, e.g. "LoadSound a.wav = 1", "SetSoundVolume 1 -769".
    std::vector<std::string> Lines(std::size_t from = 0) const;

    std::vector<Call> calls;
    // Files whose load fails: LoadSound returns 0 for them.
    std::set<std::string> unloadable;

private:
    void Record(std::string_view operation, std::int16_t buffer = 0, std::int32_t value = 0,
                std::string fileName = {}) {
        calls.push_back({operation, buffer, value, std::move(fileName)});
    }

    std::int16_t nextBuffer_ = 1;
};

}  // namespace glimmer::testing
