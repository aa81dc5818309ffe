/*
 * Plays looping buffers on SDL_mixer channels and applies volume and balance in an effect
 * callback. Control calls change the Buffer record first and then, if it is sounding, copy its
 * gains to the channel as atomics, which are what the mixer thread reads. channelOwner_ links a
 * buffer to its channel and counts only while that channel is playing.
 */
#include "sound/sdl/MixerSoundControl.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/StandardError.h"

namespace glimmer {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;  // the scaling below works on left/right pairs
constexpr int kChunkFrames = 1024;  // about 23 ms: a volume change is heard that soon

// Hundredths of a decibel below full as a linear gain; nothing is louder than full.
float DecibelGain(std::int32_t hundredths) {
    // A factor of ten in amplitude is 20 dB, or 2000 hundredths: -2500 gives 10^-1.25, about
    // 0.056, while 0 and positive values give 1.
    return static_cast<float>(std::pow(10.0, std::min(hundredths, 0) / 2000.0));
}

}  // namespace

std::unique_ptr<MixerSoundControl> MixerSoundControl::Open(std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = std::string("no audio output (") + SDL_GetError() + ")";
        return nullptr;
    }
    // The format and the channel count stay as asked, so that ScaleChannel knows its samples.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        failure = std::string("no audio device (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // As many channels as channelOwner_ and channelGains_ have entries, so a channel number is a
    // valid index into both.
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerSoundControl>(new MixerSoundControl());
}

MixerSoundControl::~MixerSoundControl() {
    // Playback halts first because the mixer thread reads the samples and gains held here; the
    // chunks are then freed while the mixer is still open.
    Mix_HaltChannel(-1);
    buffers_.clear();
    decoded_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::int16_t MixerSoundControl::LoadSound(const std::string& fileName) {
    auto decoded = decoded_.find(fileName);
    if (decoded == decoded_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(fileName.c_str());
        if (chunk == nullptr) {
            if (!loadFailureTold_) SayOnStandardError("no sound: cannot load ", fileName, " (", Mix_GetError(), ")");
            loadFailureTold_ = true;
            return 0;
        }
        decoded = decoded_.emplace(fileName, chunk).first;
    }
    // Numbers run 1..32767 and then start again; a number given out again is a new buffer.
    lastBuffer_ = static_cast<std::int16_t>(lastBuffer_ % 32767 + 1);
    // After the numbers wrap, an old buffer of this number may still sound; without the stop, its
    // channel would count as the new buffer's.
    StopSound(lastBuffer_);
    buffers_[lastBuffer_] = Buffer{decoded->second.get()};
    return lastBuffer_;
}

void MixerSoundControl::StopSound(std::int16_t buffer) {
    const int channel = ChannelOf(buffer);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelOwner_[channel] = 0;
}

void MixerSoundControl::PlaySoundLooped(std::int16_t number) {
    const Buffer* buffer = Find(number);
    // A buffer that already sounds is left running, neither restarted nor given a second channel.
    if (buffer == nullptr || ChannelOf(number) >= 0) return;
    // Takes the first idle channel; when all eight are busy the loop runs out and nothing is
    // played.
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel)) continue;
        PassGainsToChannel(*buffer, channel);
        // The gain applies from the first sample mixed: the effect is in place before playing.
        Mix_UnregisterAllEffects(channel);
        // Old effects are cleared first, as a second ScaleChannel on the channel would apply the
        // gain twice, turning 0.5 into 0.25.
        Mix_RegisterEffect(channel, ScaleChannel, nullptr, this);
        if (Mix_PlayChannel(channel, buffer->chunk, -1) == channel) channelOwner_[channel] = number;
        return;
    }
}

void MixerSoundControl::MuteSound(std::int16_t number) {
    if (Buffer* buffer = Find(number)) {
        // The buffer goes on playing at gain 0, so a later SetSoundVolume makes it heard again.
        buffer->gain = 0.0f;
        Retune(number, *buffer);
    }
}

void MixerSoundControl::StopAllSounds() {
    Mix_HaltChannel(-1);
    channelOwner_.fill(0);
}

void MixerSoundControl::SetSoundVolume(std::int16_t number, std::int32_t volume) {
    if (Buffer* buffer = Find(number)) {
        buffer->gain = DecibelGain(volume);
        Retune(number, *buffer);
    }
}

void MixerSoundControl::SetSoundOption(std::int16_t number, std::int32_t option) {
    if (Buffer* buffer = Find(number)) {
        buffer->balance = option;
        Retune(number, *buffer);
    }
}

MixerSoundControl::Buffer* MixerSoundControl::Find(std::int16_t number) {
    const auto found = buffers_.find(number);
    return found == buffers_.end() ? nullptr : &found->second;
}

int MixerSoundControl::ChannelOf(std::int16_t buffer) const {
    if (buffer == 0) return -1;
    for (int channel = 0; channel < kChannels; ++channel)
        if (channelOwner_[channel] == buffer && Mix_Playing(channel)) return channel;
    return -1;
}

void MixerSoundControl::Retune(std::int16_t number, const Buffer& buffer) {
    if (const int channel = ChannelOf(number); channel >= 0) PassGainsToChannel(buffer, channel);
}

void MixerSoundControl::PassGainsToChannel(const Buffer& buffer, int channel) {
    ChannelGains& gains = channelGains_[channel];
    // A balance of -600 leaves the left factor at 1 and makes the right 10^-0.3, about 0.5; +600
    // does the reverse.
    gains.left.store(buffer.gain * DecibelGain(-std::max(buffer.balance, 0)), std::memory_order_relaxed);
    gains.right.store(buffer.gain * DecibelGain(std::min(buffer.balance, 0)), std::memory_order_relaxed);
}

// Runs on SDL_mixer's thread with the channel's next samples, before they are mixed.
void MixerSoundControl::ScaleChannel(int channel, void* stream, int length, void* control) {
    const ChannelGains& gains = static_cast<MixerSoundControl*>(control)->channelGains_[channel];
    const float left = gains.left.load(std::memory_order_relaxed);
    const float right = gains.right.load(std::memory_order_relaxed);
    auto* samples = static_cast<Sint16*>(stream);
    const int count = length / static_cast<int>(sizeof(Sint16));
    for (int i = 0; i + 1 < count; i += 2) {
        // Both gains are at most 1, so the rounded product stays within Sint16.
        samples[i] = static_cast<Sint16>(std::lround(samples[i] * left));
        samples[i + 1] = static_cast<Sint16>(std::lround(samples[i + 1] * right));
    }
}

}  // namespace glimmer
