#include "scene/Form1.h"

namespace glimmer {

void Form1::FrameTick() {}  // interim: the scene work fills this in

}  // namespace glimmer
