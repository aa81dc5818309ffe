#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sound/SoundControl.h"

namespace glimmer {

// A sound control whose device is opened only when asked: opening a sound device can take a
// good part of a second (longest on a machine without sound, where every driver is tried), and
// the scene's first picture must not wait for it. Until Open the calls are kept, in order, and
// answered at once; Open makes the real control and passes them on. Buffer numbers are this
// control's own, each standing for the real control's number of the same load (0 when that
// load failed, so the buffer has no effect).
class DeferredSoundControl final : public SoundControl {
public:
    // Makes the real control; it is called once, by the first Open.
    using Factory = std::function<std::unique_ptr<SoundControl>()>;

    explicit DeferredSoundControl(Factory open) : open_(std::move(open)) {}

    // Makes the real control and passes it the calls kept until now; later calls go straight
    // to it. Once open, opening again does nothing.
    void Open();

    // Before Open a buffer number is always given: whether the file loads is not known yet.
    std::int16_t LoadSound(const std::string& fileName) override;
    void StopSound(std::int16_t buffer) override;
    void PlaySoundLooped(std::int16_t buffer) override;
    void MuteSound(std::int16_t buffer) override;
    void StopAllSounds() override;
    void SetSoundVolume(std::int16_t buffer, std::int32_t volume) override;
    void SetSoundOption(std::int16_t buffer, std::int32_t option) override;

private:
    using Call = std::function<void(SoundControl&)>;

    // Passes the call on when open, else keeps it for Open.
    void Forward(Call call);
    // The real control's number for one of ours; 0 for a failed load or a number never given.
    std::int16_t Real(std::int16_t buffer) const;

    Factory open_;
    std::unique_ptr<SoundControl> real_;  // nullptr until Open
    std::vector<Call> kept_;
    std::map<std::int16_t, std::int16_t> realBuffers_;  // by our number
    std::int16_t lastBuffer_ = 0;
};

}  // namespace glimmer
