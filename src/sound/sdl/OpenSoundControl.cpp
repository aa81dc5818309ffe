/*
 * Tries the SDL mixer first and falls back to the silent control, so the caller gets a control
 * either way, never nullptr.
 */
#include "sound/sdl/OpenSoundControl.h"

#include "platform/StandardError.h"
#include "sound/SilentSoundControl.h"
#include "sound/sdl/MixerSoundControl.h"

namespace glimmer {

std::unique_ptr<SoundControl> OpenSoundControl() {
    std::string failure;
    if (auto mixer = MixerSoundControl::Open(failure)) return mixer;
    SayOnStandardError("no sound: ", failure);
    return std::make_unique<SilentSoundControl>();
}

}  // namespace glimmer
