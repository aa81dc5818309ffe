#pragma once

#include <SDL.h>

#include <cstdint>

namespace glimmer {

// The 16-bit code the scene receives for a key: the Windows virtual-key code where one
// exists (letters as their upper-case codes whichever case is typed, so S is 83 and Q is
// 81), else 512 plus the key's scancode, which no other key shares.
std::int16_t SceneKeyCode(const SDL_Keysym& key);

// Shift, Ctrl, Alt and the logo keys: they count as a key of their own only when pressed
// and released alone, so that a capital S typed with Shift is the S key.
bool IsModifierKey(SDL_Keycode key);

}  // namespace glimmer
