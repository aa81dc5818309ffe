#include "scene/Form1.h"

namespace glimmer {

void Form1::TimerFish_Timer() {}   // interim: the scene work fills this in
void Form1::TimerTotal_Timer() {}  // interim

}  // namespace glimmer
