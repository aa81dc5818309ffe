#include "sound/sdl/OpenSoundControl.h"

#include <iostream>

#include "sound/SilentSoundControl.h"
#include "sound/sdl/MixerSoundControl.h"

namespace glimmer {

std::unique_ptr<SoundControl> OpenSoundControl() {
    std::string failure;
    if (auto mixer = MixerSoundControl::Open(failure)) return mixer;
    std::cerr << "Pelmora1: no sound: " << failure << '\n';
    return std::make_unique<SilentSoundControl>();
}

}  // namespace glimmer
