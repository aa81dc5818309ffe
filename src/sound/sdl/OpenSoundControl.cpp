#include "sound/sdl/OpenSoundControl.h"

#include "sound/SilentSoundControl.h"

namespace glimmer {

// interim: the sound work replaces this with the SDL_mixer control
std::unique_ptr<SoundControl> OpenSoundControl() { return std::make_unique<SilentSoundControl>(); }

}  // namespace glimmer
