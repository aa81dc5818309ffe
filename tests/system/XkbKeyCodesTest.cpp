// Keys on Wayland reach the scene with the codes the SDL back-end gives them, so that S and Q
// switch the sound and every other key ends the aquarium, whatever the back-end.
#include <SDL.h>
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include "display/sdl/KeyCodes.h"
#include "display/wayland/XkbKeyCodes.h"

namespace glimmer {
namespace {

// Each row goes through both back-ends' translations, SceneKeyOf for the XKB symbol and
// SceneKeyCode for the SDL key, and the two results are compared with each other. No code is
// written down as a number, so a change to one translation alone fails here.
TEST(XkbKeyCodes, KeysHaveTheCodesTheSdlBackEndGives) {
    struct Case {
        xkb_keysym_t symbol;
        SDL_Keycode sdl;
    };
    // SDL names a letter key by its unshifted letter, so s and S both stand against SDLK_s:
    // holding Shift must not change the code the scene gets.
    const Case cases[] = {
        {XKB_KEY_s, SDLK_s},
        {XKB_KEY_S, SDLK_s},
        {XKB_KEY_q, SDLK_q},
        {XKB_KEY_a, SDLK_a},
        {XKB_KEY_z, SDLK_z},
        {XKB_KEY_0, SDLK_0},
        {XKB_KEY_9, SDLK_9},
        {XKB_KEY_Escape, SDLK_ESCAPE},
        {XKB_KEY_Return, SDLK_RETURN},
        {XKB_KEY_KP_Enter, SDLK_KP_ENTER},
        {XKB_KEY_BackSpace, SDLK_BACKSPACE},
        {XKB_KEY_Tab, SDLK_TAB},
        {XKB_KEY_space, SDLK_SPACE},
        {XKB_KEY_Prior, SDLK_PAGEUP},
        {XKB_KEY_Next, SDLK_PAGEDOWN},
        {XKB_KEY_End, SDLK_END},
        {XKB_KEY_Home, SDLK_HOME},
        {XKB_KEY_Left, SDLK_LEFT},
        {XKB_KEY_Down, SDLK_DOWN},
        {XKB_KEY_Insert, SDLK_INSERT},
        {XKB_KEY_Delete, SDLK_DELETE},
        {XKB_KEY_KP_0, SDLK_KP_0},
        {XKB_KEY_KP_9, SDLK_KP_9},
        {XKB_KEY_F1, SDLK_F1},
        {XKB_KEY_F12, SDLK_F12},
        {XKB_KEY_Pause, SDLK_PAUSE},
        {XKB_KEY_Caps_Lock, SDLK_CAPSLOCK},
        {XKB_KEY_Shift_L, SDLK_LSHIFT},
        {XKB_KEY_Shift_R, SDLK_RSHIFT},
        {XKB_KEY_Control_L, SDLK_LCTRL},
        {XKB_KEY_Control_R, SDLK_RCTRL},
        {XKB_KEY_Alt_L, SDLK_LALT},
        {XKB_KEY_Alt_R, SDLK_RALT},
        {XKB_KEY_Super_L, SDLK_LGUI},
        {XKB_KEY_Super_R, SDLK_RGUI},
    };
    for (const Case& c : cases) {
        // The scancode is looked up from the key code, so that SceneKeyCode gets a matching pair;
        // no modifier is held.
        const SDL_Keysym sdl{SDL_GetScancodeFromKey(c.sdl), c.sdl, KMOD_NONE, 0};
        // The second argument is 0 in every row, so a named key's code has to come from its
        // symbol.
        const SceneKey key = SceneKeyOf(c.symbol, 0);
        EXPECT_EQ(key.code, SceneKeyCode(sdl)) << SDL_GetKeyName(c.sdl);
        EXPECT_EQ(key.modifier, IsModifierKey(c.sdl)) << SDL_GetKeyName(c.sdl);
    }
}

TEST(XkbKeyCodes, OtherKeysHaveCodesOfTheirOwnBeyondTheNamedOnes) {
    const SceneKey first = SceneKeyOf(XKB_KEY_section, 12);
    const SceneKey second = SceneKeyOf(XKB_KEY_NoSymbol, 13);
    // 'S' is 83 and 'Q' is 81, so a code from 512 up cannot be taken for a sound key.
    EXPECT_GE(first.code, 512);
    EXPECT_NE(first.code, second.code);
    EXPECT_FALSE(first.modifier);
    EXPECT_NE(first.code, 'S');
    EXPECT_NE(first.code, 'Q');
}

}  // namespace
}  // namespace glimmer
