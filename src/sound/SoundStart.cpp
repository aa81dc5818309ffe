#include "scene/Form1.h"

namespace glimmer {

// interim: the sound work fills these in
void Form1::OpenDirectSoundSession() {}
void Form1::SoundOff() {}
void Form1::Timer2_Timer() {}
void Form1::TimerApp_Timer() {}

}  // namespace glimmer
