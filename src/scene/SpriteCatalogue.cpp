#include "scene/Form1.h"

namespace glimmer {

void Form1::LoadSpriteCatalogue() {}  // interim: the scene work fills this in

}  // namespace glimmer
