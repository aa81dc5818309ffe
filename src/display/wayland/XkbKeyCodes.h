#pragma once

#include <xkbcommon/xkbcommon.h>

#include <cstdint>

namespace glimmer {

// A key as the scene takes it: the code it receives, and whether it is a modifier, which counts
// as a key of its own only when pressed and released alone.
struct SceneKey {
    std::int16_t code;
    bool modifier;
};

// The scene's key for a key of the keyboard: `symbol` is the key's keysym without any modifier
// (so a letter is its lower-case keysym) and `keycode` its evdev code. Codes are those the SDL
// back-end gives (SceneKeyCode): the Windows virtual-key code where one exists, letters as their
// upper-case codes, else 512 plus the key's own code.
SceneKey SceneKeyOf(xkb_keysym_t symbol, std::uint32_t keycode);

}  // namespace glimmer
