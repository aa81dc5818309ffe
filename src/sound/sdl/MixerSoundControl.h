#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "sound/SoundControl.h"

namespace glimmer {

// Sound buffers played by SDL_mixer. Each loaded buffer gets a number of its own; buffers
// of the same file share one decoded sample. A playing buffer has a mixer channel of its
// own, whose samples are scaled by the buffer's exact gain on SDL_mixer's thread.
//
// The option of SetSoundOption is the balance on the same scale as the volume: a negative
// value quietens the right side by that many hundredths of a decibel, a positive one the
// left side, 0 leaves both at the buffer's volume.
class MixerSoundControl final : public SoundControl {
public:
    // Opens the default audio device without waiting for it; nullptr when there is none,
    // with the reason in `failure`.
    static std::unique_ptr<MixerSoundControl> Open(std::string& failure);
    ~MixerSoundControl() override;

    MixerSoundControl(const MixerSoundControl&) = delete;
    MixerSoundControl& operator=(const MixerSoundControl&) = delete;

    std::int16_t LoadSound(const std::string& fileName) override;
    void StopSound(std::int16_t buffer) override;
    void PlaySoundLooped(std::int16_t buffer) override;
    void MuteSound(std::int16_t buffer) override;
    void StopAllSounds() override;
    void SetSoundVolume(std::int16_t buffer, std::int32_t volume) override;
    void SetSoundOption(std::int16_t buffer, std::int32_t option) override;

private:
    static constexpr int kChannels = 8;

    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct Buffer {
        Mix_Chunk* chunk = nullptr;
        float gain = 1.0f;         // linear, from the volume
        std::int32_t balance = 0;  // hundredths of a decibel, as SetSoundOption takes it
    };
    // What the mixer thread reads for one channel.
    struct ChannelGains {
        std::atomic<float> left{0.0f};
        std::atomic<float> right{0.0f};
    };

    MixerSoundControl() = default;

    Buffer* Find(std::int16_t buffer);
    // The channel the buffer sounds on, or -1.
    int ChannelOf(std::int16_t buffer) const;
    // Hands a changed volume or balance to the channel the buffer sounds on, if any.
    void Retune(std::int16_t number, const Buffer& buffer);
    void PassGainsToChannel(const Buffer& buffer, int channel);
    static void ScaleChannel(int channel, void* stream, int length, void* control);

    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> decoded_;  // by file name
    std::map<std::int16_t, Buffer> buffers_;
    std::array<std::int16_t, kChannels> channelOwner_{};  // buffer number, 0: free
    std::array<ChannelGains, kChannels> channelGains_;
    std::int16_t lastBuffer_ = 0;
    bool loadFailureTold_ = false;
};

}  // namespace glimmer
