#include "scene/Form1.h"

namespace glimmer {

void Form1::Timer3_Timer() {}  // interim: the overlay work fills this in

}  // namespace glimmer
