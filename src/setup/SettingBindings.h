#pragma once

#include "model/SettingsTable.h"
#include "settings/SettingsStore.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollBar;

// Each control of the settings dialog writes its setting the moment the user changes it, and
// only then. Binding a control gives it the values its setting offers (a bar's range, the
// stop-after choices), connects the writing, then shows the loaded value in the control without
// writing anything, so that opening and closing the dialog leaves every stored text as it was
// (a hand-written "07" or a message in Latin-1 included); a value box shows its bar's value.
//
// A loaded value that a control cannot show (not a number, outside the setting's range, or a
// missing key whose reading default does not fit) is shown as the setting's first-run value,
// brought into the range.
namespace glimmer {

// Where the controls get their values from and write their changes to.
struct BoundSettings {
    const SettingsReader& loaded;  // the settings as the dialog opens on them
    SettingsStore& store;
};

// A check box's state: "0" empty, "1" ticked, "2" grey.
void BindCheckBox(BoundSettings settings, QCheckBox* box, const SettingKey& setting);
// Every change of the text writes the whole text, in UTF-8. A stored text that is not UTF-8
// is shown as Latin-1.
void BindText(BoundSettings settings, QLineEdit* box, const SettingKey& setting);
// The list holds kSoundOffMinutes, 0 shown as kNever. Only an item picked from the list
// writes: "0" for kNever, else the minutes as listed. The box never completes what is typed;
// typed text is not written, and gives way to the stored value when the box loses the focus.
// The arrow keys step from the text shown to the next item up or down the list, and pick it.
void BindSoundOff(BoundSettings settings, QComboBox* box, const SettingKey& setting);
// The selected button's number; the buttons are numbered across the setting's range.
void BindCorners(BoundSettings settings, QButtonGroup* corners, const SettingKey& setting);
// The bar runs across the setting's range; its value is shown in `valueBox` first, then
// written, at every change and while the thumb is dragged.
void BindBar(BoundSettings settings, QScrollBar* bar, QLineEdit* valueBox, const SettingKey& setting);
// The volume bar counts down from the top: its 0 is the loudest volume of the setting's range
// and its bottom the softest (0 to 2500 for the volumes 0 to -2500). It writes only when a
// change is complete, not while the thumb is dragged.
void BindVolume(BoundSettings settings, QScrollBar* bar, const SettingKey& setting);

}  // namespace glimmer
