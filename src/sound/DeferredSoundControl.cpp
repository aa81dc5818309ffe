/*
 * Stores each sound call as a closure while there is no real control and replays the closures in
 * order once Open has made one. A kept call translates its buffer number only when it runs, so a
 * replayed load has filled realBuffers_ before the later calls look their number up.
 */
#include "sound/DeferredSoundControl.h"

#include <utility>

namespace glimmer {

void DeferredSoundControl::Open() {
    if (real_) return;
    real_ = open_();
    // The list is moved out whole, so kept_ is empty afterwards and the closures are freed when
    // the loop ends.
    for (const Call& call : std::exchange(kept_, {})) call(*real_);
}

std::int16_t DeferredSoundControl::LoadSound(const std::string& fileName) {
    // Numbers run 1..32767 and then start again, as the real control's do.
    lastBuffer_ = static_cast<std::int16_t>(lastBuffer_ % 32767 + 1);
    // Copied because lastBuffer_ moves on with each load, while a kept closure still needs this
    // load's number.
    const std::int16_t buffer = lastBuffer_;
    Forward([this, buffer, fileName](SoundControl& real) { realBuffers_[buffer] = real.LoadSound(fileName); });
    // Once open, a failed load is told as the real control tells it.
    return real_ && Real(buffer) == 0 ? 0 : buffer;
}

void DeferredSoundControl::StopSound(std::int16_t buffer) {
    Forward([this, buffer](SoundControl& real) { real.StopSound(Real(buffer)); });
}

void DeferredSoundControl::PlaySoundLooped(std::int16_t buffer) {
    Forward([this, buffer](SoundControl& real) { real.PlaySoundLooped(Real(buffer)); });
}

void DeferredSoundControl::MuteSound(std::int16_t buffer) {
    Forward([this, buffer](SoundControl& real) { real.MuteSound(Real(buffer)); });
}

void DeferredSoundControl::StopAllSounds() {
    Forward([](SoundControl& real) { real.StopAllSounds(); });
}

void DeferredSoundControl::SetSoundVolume(std::int16_t buffer, std::int32_t volume) {
    Forward([this, buffer, volume](SoundControl& real) { real.SetSoundVolume(Real(buffer), volume); });
}

void DeferredSoundControl::SetSoundOption(std::int16_t buffer, std::int32_t option) {
    Forward([this, buffer, option](SoundControl& real) { real.SetSoundOption(Real(buffer), option); });
}

void DeferredSoundControl::Forward(Call call) {
    if (real_)
        call(*real_);
    else
        kept_.push_back(std::move(call));
}

std::int16_t DeferredSoundControl::Real(std::int16_t buffer) const {
    const auto found = realBuffers_.find(buffer);
    // Either way a failed or unknown buffer becomes 0, which a sound control accepts without
    // effect.
    return found == realBuffers_.end() ? 0 : found->second;
}

}  // namespace glimmer
