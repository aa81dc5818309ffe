#pragma once

#include <cstdint>
#include <string>

namespace glimmer {

// Looping sound buffers with volume. Every operation returns at once; playback goes on in
// the background. Buffer 0, or a buffer that does not sound, is accepted without effect.
class SoundControl {
public:
    virtual ~SoundControl() = default;

    // A fresh buffer number for the wave file; 0 when it could not be loaded.
    virtual std::int16_t LoadSound(const std::string& fileName) = 0;
    virtual void StopSound(std::int16_t buffer) = 0;
    // Repeats the sound without a gap until it is stopped.
    virtual void PlaySoundLooped(std::int16_t buffer) = 0;
    virtual void MuteSound(std::int16_t buffer) = 0;
    virtual void StopAllSounds() = 0;
    // Hundredths of a decibel below full volume: 0 is full, -2500 is 25 dB quieter.
    virtual void SetSoundVolume(std::int16_t buffer, std::int32_t volume) = 0;
    virtual void SetSoundOption(std::int16_t buffer, std::int32_t option) = 0;
};

}  // namespace glimmer
