#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/SettingsStore.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollBar;

// Each control of the settings dialog writes its key the moment it changes. Binding a
// control connects that, then loads the stored value into the control through the same
// handling, as if the user had set it: the key is written back in its canonical form and a
// value box shows its bar's value.
//
// A stored value that a control cannot show (not a number, outside the control's range, or a
// missing key whose reading default does not fit) is shown as the key's first-run value,
// brought into the control's range, and is not written: the stored text stays as it was until
// the user changes the control.
namespace glimmer {

// A check box's state: "0" empty, "1" ticked, "2" grey.
void BindCheckBox(SettingsStore& store, QCheckBox* box, std::string_view key);
// Every change of the text writes the whole text.
void BindText(SettingsStore& store, QLineEdit* box, std::string_view key);
// Only an item picked from the list writes: "0" for "Never", else the minutes as listed.
// Text typed into the box is not written.
void BindSoundOff(SettingsStore& store, QComboBox* box);
// The selected button's number.
void BindCorners(SettingsStore& store, QButtonGroup* corners, std::string_view key);
// The bar's value, shown in `valueBox` first, then written; at every change and while the
// thumb is dragged.
void BindBar(SettingsStore& store, QScrollBar* bar, QLineEdit* valueBox, std::string_view section,
             std::string_view key);
// The volume bar runs from 0 at the top to 2500 at the bottom for the volumes 0 to -2500; it
// writes only when a change is complete, not while the thumb is dragged.
void BindVolume(SettingsStore& store, QScrollBar* bar, std::string_view key);

}  // namespace glimmer
