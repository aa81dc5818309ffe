#include "scene/Form1.h"

namespace glimmer {

void Form1::OpenDirectDrawSession() {}  // interim: the display work fills this in

}  // namespace glimmer
