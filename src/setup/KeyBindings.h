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

// Each control of the settings dialog writes its key the moment the user changes it, and only
// then. Binding a control connects that, then shows the loaded value in the control without
// writing anything, so that opening and closing the dialog leaves every stored text as it was
// (a hand-written "07" or a message in Latin-1 included); a value box shows its bar's value.
//
// A loaded value that a control cannot show (not a number, outside the control's range, or a
// missing key whose reading default does not fit) is shown as the key's first-run value,
// brought into the control's range.
namespace glimmer {

// Where the controls get their values from and write their changes to.
struct BoundSettings {
    const SettingsReader& loaded;  // the settings as the dialog opens on them
    SettingsStore& store;
};

// A check box's state: "0" empty, "1" ticked, "2" grey.
void BindCheckBox(BoundSettings settings, QCheckBox* box, std::string_view key);
// Every change of the text writes the whole text, in UTF-8. A stored text that is not UTF-8
// is shown as Latin-1.
void BindText(BoundSettings settings, QLineEdit* box, std::string_view key);
// Only an item picked from the list writes: "0" for "Never", else the minutes as listed. The
// box never completes what is typed; typed text is not written, and gives way to the stored
// value when the box loses the focus. The arrow keys step from the text shown to the next item
// up or down the list, and pick it.
void BindSoundOff(BoundSettings settings, QComboBox* box);
// The selected button's number.
void BindCorners(BoundSettings settings, QButtonGroup* corners, std::string_view key);
// The bar's value, shown in `valueBox` first, then written; at every change and while the
// thumb is dragged.
void BindBar(BoundSettings settings, QScrollBar* bar, QLineEdit* valueBox, std::string_view section,
             std::string_view key);
// The volume bar runs from 0 at the top to 2500 at the bottom for the volumes 0 to -2500; it
// writes only when a change is complete, not while the thumb is dragged.
void BindVolume(BoundSettings settings, QScrollBar* bar, std::string_view key);

}  // namespace glimmer
