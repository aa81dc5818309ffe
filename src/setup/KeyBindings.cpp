#include "setup/KeyBindings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "settings/Conversions.h"
#include "settings/SettingKeys.h"

namespace glimmer {

namespace {

constexpr std::string_view kSettings = "Settings";

// The dialog reads a missing key of "Settings" as "1" and a missing fish key as empty text.
QString Read(const SettingsStore& store, std::string_view section, std::string_view key) {
    const std::string_view missing = SameName(section, kSettings) ? "1" : "";
    return QString::fromStdString(store.ReadSetting(kApplication, section, key, missing));
}

void Write(SettingsStore& store, std::string_view section, std::string_view key, const QString& text) {
    store.WriteSetting(kApplication, section, key, text.toStdString());
}

// What a control with the range minimum..maximum shows for the stored text of a key.
struct Loaded {
    int value;
    bool fromStore;  // false: the first-run value stands in for a text the control cannot show
};

Loaded LoadInteger(const SettingsStore& store, std::string_view section, std::string_view key, int minimum,
                   int maximum) {
    if (const auto value = ToInteger(Read(store, section, key).toStdString());
        value && *value >= minimum && *value <= maximum)
        return {*value, true};
    const auto firstRun = ToInteger(FirstRunValue(section, key).value_or(""));
    return {std::clamp<int>(firstRun.value_or(minimum), minimum, maximum), false};
}

// Shows the stored value of a key in a control whose values run from minimum to maximum,
// without its change signal; then runs the control's change handling `changed` when the
// value is the store's own, which writes it back in its canonical form.
template <typename Show, typename Changed>
void Load(const SettingsStore& store, std::string_view section, std::string_view key, int minimum, int maximum,
          QObject* control, Show show, Changed changed) {
    const Loaded loaded = LoadInteger(store, section, key, minimum, maximum);
    {
        const QSignalBlocker quiet(control);
        show(loaded.value);
    }
    if (loaded.fromStore) changed();
}

constexpr std::array<Qt::CheckState, 3> kCheckStates{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

int StoredCheckState(Qt::CheckState state) {
    return static_cast<int>(std::find(kCheckStates.begin(), kCheckStates.end(), state) - kCheckStates.begin());
}

}  // namespace

void BindCheckBox(SettingsStore& store, QCheckBox* box, std::string_view key) {
    const auto changed = [&store, box, key = std::string(key)] {
        Write(store, kSettings, key, QString::number(StoredCheckState(box->checkState())));
    };
    QObject::connect(box, &QCheckBox::stateChanged, box, changed);
    Load(
        store, kSettings, key, 0, 2, box, [box](int state) { box->setCheckState(kCheckStates[state]); }, changed);
}

void BindText(SettingsStore& store, QLineEdit* box, std::string_view key) {
    const auto changed = [&store, box, key = std::string(key)] { Write(store, kSettings, key, box->text()); };
    QObject::connect(box, &QLineEdit::textChanged, box, changed);
    {
        const QSignalBlocker quiet(box);
        box->setText(Read(store, kSettings, key));
    }
    changed();
}

void BindSoundOff(SettingsStore& store, QComboBox* box) {
    constexpr std::string_view key = "SoundOff";
    QObject::connect(box, &QComboBox::activated, box, [&store, box, key] {
        Write(store, kSettings, key, box->currentText() == "Never" ? "0" : box->currentText());
    });
    QString text = Read(store, kSettings, key);
    if (!ToNumber(text.toStdString())) text = QString::fromUtf8(FirstRunValue(kSettings, key).value_or("0"));
    if (ToNumber(text.toStdString()) == 0.0) text = "Never";
    // Showing a text writes nothing: the key is written only when the user picks an item.
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

void BindCorners(SettingsStore& store, QButtonGroup* corners, std::string_view key) {
    const auto changed = [&store, corners, key = std::string(key)] {
        Write(store, kSettings, key, QString::number(corners->checkedId()));
    };
    QObject::connect(corners, &QButtonGroup::idToggled, corners, [changed](int, bool checked) {
        if (checked) changed();
    });
    const int last = static_cast<int>(corners->buttons().size()) - 1;
    Load(
        store, kSettings, key, 0, last, corners, [corners](int id) { corners->button(id)->setChecked(true); }, changed);
}

void BindBar(SettingsStore& store, QScrollBar* bar, QLineEdit* valueBox, std::string_view section,
             std::string_view key) {
    const auto show = [bar, valueBox] { valueBox->setText(QString::number(bar->value())); };
    const auto write = [&store, bar, section = std::string(section), key = std::string(key)] {
        Write(store, section, key, QString::number(bar->value()));
    };
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [show, write] {
        show();
        write();
    });
    Load(
        store, section, key, bar->minimum(), bar->maximum(), bar, [bar](int value) { bar->setValue(value); }, write);
    show();
}

void BindVolume(SettingsStore& store, QScrollBar* bar, std::string_view key) {
    const auto changed = [&store, bar, key = std::string(key)] {
        Write(store, kSettings, key, QString::number(-bar->value()));
    };
    bar->setTracking(false);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, changed);
    Load(
        store, kSettings, key, -bar->maximum(), -bar->minimum(), bar, [bar](int volume) { bar->setValue(-volume); },
        changed);
}

}  // namespace glimmer
