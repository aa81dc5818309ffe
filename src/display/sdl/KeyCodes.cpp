/*
 * Translates SDL's key symbols into the 16-bit codes the scene works with. Letters and digits are
 * computed, other common keys are looked up in a table, and whatever remains gets a code made from
 * its scancode. The test for modifier keys is separate and looks at the SDL symbol, not at the
 * scene's code.
 */
#include "display/sdl/KeyCodes.h"

#include <array>

namespace glimmer {

namespace {

struct NamedKey {
    SDL_Keycode sdl;
    std::int16_t code;
};

// The size must match the number of entries: a spare one would be zeroed, match SDLK_UNKNOWN (0)
// and return 0 instead of going on to the scancode.
constexpr std::array<NamedKey, 48> kNamedKeys{{
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},       {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},   {SDLK_LCTRL, 17},    {SDLK_RCTRL, 17},  {SDLK_LALT, 18},     {SDLK_RALT, 18},
    {SDLK_PAUSE, 19},    {SDLK_CAPSLOCK, 20}, {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34}, {SDLK_END, 35},      {SDLK_HOME, 36},   {SDLK_LEFT, 37},     {SDLK_UP, 38},
    {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},     {SDLK_INSERT, 45}, {SDLK_DELETE, 46},   {SDLK_LGUI, 91},
    {SDLK_RGUI, 92},     {SDLK_KP_0, 96},     {SDLK_KP_1, 97},   {SDLK_KP_2, 98},     {SDLK_KP_3, 99},
    {SDLK_KP_4, 100},    {SDLK_KP_5, 101},    {SDLK_KP_6, 102},  {SDLK_KP_7, 103},    {SDLK_KP_8, 104},
    {SDLK_KP_9, 105},    {SDLK_F1, 112},      {SDLK_F2, 113},    {SDLK_F3, 114},      {SDLK_F4, 115},
    {SDLK_F5, 116},      {SDLK_F6, 117},      {SDLK_F7, 118},    {SDLK_F8, 119},      {SDLK_F9, 120},
    {SDLK_F10, 121},     {SDLK_F11, 122},     {SDLK_F12, 123},
}};

constexpr std::int16_t kScancodeBase = 512;

}  // namespace

std::int16_t SceneKeyCode(const SDL_Keysym& key) {
    // SDL names letter keys by their lower-case letter whatever the shift state.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<std::int16_t>('A' + (key.sym - SDLK_a));
    // SDL's digit symbols are the ASCII characters, 48 to 57, already the codes wanted; keypad
    // digits come from the table.
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return static_cast<std::int16_t>(key.sym);
    for (const NamedKey& named : kNamedKeys)
        if (named.sdl == key.sym) return named.code;
    // F13, scancode 104, gives 616.
    return static_cast<std::int16_t>(kScancodeBase + key.scancode);
}

bool IsModifierKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
        case SDLK_MODE: return true;
        default: return false;
    }
}

}  // namespace glimmer
