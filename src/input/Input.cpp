#include "scene/Form1.h"

namespace glimmer {

// interim: the input work fills these in
void Form1::MouseMoved() {}
void Form1::MouseButton() {}
void Form1::KeyPressed(std::int16_t) {}
void Form1::CloseDown() { services_.loop.Quit(); }
void Form1::Form_Unload() {}
void Form1::Form_LostFocus() {}

}  // namespace glimmer
