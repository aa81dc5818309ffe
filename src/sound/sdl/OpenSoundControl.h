#pragma once

#include <memory>

#include "sound/SoundControl.h"

namespace glimmer {

// The machine's sound output, or a silent control when there is none (said once on
// standard error). Never waits on the audio device.
std::unique_ptr<SoundControl> OpenSoundControl();

}  // namespace glimmer
