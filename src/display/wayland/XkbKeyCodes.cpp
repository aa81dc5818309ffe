/*
 * Translates xkb keysyms into the scene's key codes through a table of keysym runs. SceneKeyOf
 * takes the first run that holds the keysym, adds the offset within the run where it counts up,
 * and marks the modifiers by the resulting code. A keysym outside the table gets a code made from
 * its keycode.
 */
#include "display/wayland/XkbKeyCodes.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <array>

namespace glimmer {

namespace {

// Keysyms from `first` to `last` give `code`, or codes counting up from it alongside them.
struct KeyRun {
    xkb_keysym_t first;
    xkb_keysym_t last;
    std::int16_t code;
    bool countsUp;
};

// A counting run works only where keysyms and codes have the same order: Left, Up, Right, Down
// give 37 to 40, and Prior, Next, End give 33 to 35. Home has its own row because its keysym comes
// before Left. The array size must equal the number of rows, since a spare row would be all zero
// and match keysym 0.
constexpr std::array<KeyRun, 26> kKeyRuns{{
    {XKB_KEY_a, XKB_KEY_z, 'A', true},
    {XKB_KEY_A, XKB_KEY_Z, 'A', true},
    {XKB_KEY_0, XKB_KEY_9, '0', true},
    {XKB_KEY_KP_0, XKB_KEY_KP_9, 96, true},
    {XKB_KEY_F1, XKB_KEY_F12, 112, true},
    {XKB_KEY_Left, XKB_KEY_Down, 37, true},
    {XKB_KEY_Prior, XKB_KEY_End, 33, true},
    {XKB_KEY_BackSpace, XKB_KEY_Tab, 8, true},
    {XKB_KEY_Home, XKB_KEY_Home, 36, false},
    {XKB_KEY_Return, XKB_KEY_Return, 13, false},
    {XKB_KEY_KP_Enter, XKB_KEY_KP_Enter, 13, false},
    {XKB_KEY_Pause, XKB_KEY_Pause, 19, false},
    {XKB_KEY_Caps_Lock, XKB_KEY_Caps_Lock, 20, false},
    {XKB_KEY_Escape, XKB_KEY_Escape, 27, false},
    {XKB_KEY_space, XKB_KEY_space, 32, false},
    {XKB_KEY_Insert, XKB_KEY_Insert, 45, false},
    {XKB_KEY_Delete, XKB_KEY_Delete, 46, false},
    {XKB_KEY_Shift_L, XKB_KEY_Shift_R, 16, false},
    {XKB_KEY_Control_L, XKB_KEY_Control_R, 17, false},
    {XKB_KEY_Alt_L, XKB_KEY_Alt_R, 18, false},
    {XKB_KEY_ISO_Level3_Shift, XKB_KEY_ISO_Level3_Shift, 18, false},
    {XKB_KEY_Mode_switch, XKB_KEY_Mode_switch, 18, false},
    {XKB_KEY_Meta_L, XKB_KEY_Meta_R, 91, false},
    {XKB_KEY_Super_L, XKB_KEY_Super_L, 91, false},
    {XKB_KEY_Super_R, XKB_KEY_Super_R, 92, false},
    {XKB_KEY_Hyper_L, XKB_KEY_Hyper_R, 91, false},
}};

// Lies above the table's highest code, 123 for F12, so the two kinds cannot clash: keycode 30
// gives 542.
constexpr std::int16_t kKeycodeBase = 512;

// Shift, Ctrl, Alt and the logo keys.
bool IsModifierCode(std::int16_t code) { return code == 16 || code == 17 || code == 18 || code == 91 || code == 92; }

}  // namespace

SceneKey SceneKeyOf(xkb_keysym_t symbol, std::uint32_t keycode) {
    const auto run = std::find_if(kKeyRuns.begin(), kKeyRuns.end(),
                                  [symbol](const KeyRun& r) { return symbol >= r.first && symbol <= r.last; });
    if (run == kKeyRuns.end()) return {static_cast<std::int16_t>(kKeycodeBase + keycode), false};
    // For the keysym of c the offset is 2, so 65 + 2 gives 67, the code of C. Both Shift keys give
    // 16.
    const auto code = static_cast<std::int16_t>(run->code + (run->countsUp ? symbol - run->first : 0));
    return {code, IsModifierCode(code)};
}

}  // namespace glimmer
