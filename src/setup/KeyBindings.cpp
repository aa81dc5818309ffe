#include "setup/KeyBindings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <algorithm>
#include <limits>

#include "model/SettingsTable.h"
#include "settings/Conversions.h"

namespace glimmer {

namespace {

constexpr std::string_view kSettings = "Settings";

// The dialog reads a missing key of "Settings" as "1" and a missing fish key as empty text.
std::string Read(const SettingsReader& loaded, std::string_view section, std::string_view key) {
    const std::string_view missing = SameName(section, kSettings) ? "1" : "";
    return loaded.ReadSetting(kApplication, section, key, missing);
}

void Write(SettingsStore& store, std::string_view section, std::string_view key, const QString& text) {
    store.WriteSetting(kApplication, section, key, text.toStdString());
}

// A stored text as the dialog shows it: UTF-8, or where it is not valid UTF-8 (a file edited
// by hand in Latin-1), each byte as its Latin-1 character.
QString ShownText(const std::string& stored) {
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8(QByteArrayView(stored.data(), static_cast<qsizetype>(stored.size())));
    return utf8.hasError() ? QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size())) : text;
}

// What a control with the range minimum..maximum shows for the loaded text of a key: the
// first-run value stands in for a text the control cannot show.
int LoadInteger(const SettingsReader& loaded, std::string_view section, std::string_view key, int minimum,
                int maximum) {
    if (const auto value = ToInteger(Read(loaded, section, key)); value && *value >= minimum && *value <= maximum)
        return *value;
    const auto firstRun = ToInteger(FirstRunValue(section, key).value_or(""));
    return std::clamp<int>(firstRun.value_or(minimum), minimum, maximum);
}

// Shows the loaded value of a key in a control whose values run from minimum to maximum,
// without its change signal, so that nothing is written.
template <typename Show>
void Load(const SettingsReader& loaded, std::string_view section, std::string_view key, int minimum, int maximum,
          QObject* control, Show show) {
    const QSignalBlocker quiet(control);
    show(LoadInteger(loaded, section, key, minimum, maximum));
}

constexpr std::array<Qt::CheckState, 3> kCheckStates{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

int StoredCheckState(Qt::CheckState state) {
    return static_cast<int>(std::find(kCheckStates.begin(), kCheckStates.end(), state) - kCheckStates.begin());
}

constexpr std::string_view kSoundOff = "SoundOff";

// The minutes of a text in the stop-after box; "Never" is 0.
std::optional<double> Minutes(const QString& text) {
    if (text == "Never") return 0.0;
    return ToNumber(text.toStdString());
}

// The stop-after box, which shows only what is stored.
class SoundOffBox final : public QObject {
public:
    SoundOffBox(QComboBox* box, SettingsStore& store, const QString& stored) : QObject(box), box_(box), store_(store) {
        // Inline completion would show a whole item ("120" for a typed "12") that is not stored.
        box->setCompleter(nullptr);
        box->installEventFilter(this);
        connect(box, &QComboBox::activated, this, &SoundOffBox::Pick);
        Show(stored);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
            box_->currentText() != stored_)
            Show(stored_);
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt+Down opens the list; Ctrl with an arrow belongs to the text field.
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_PageUp) return Step(-1);
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) return Step(+1);
        return false;
    }

private:
    void Show(const QString& text) {
        stored_ = text;
        box_->setCurrentIndex(box_->findText(text));
        box_->setEditText(text);
    }

    void Pick(int item) {
        Show(box_->itemText(item));
        Write(store_, kSettings, kSoundOff, stored_ == "Never" ? "0" : stored_);
    }

    // Picks the nearest item above (-1) or below (+1) the minutes shown; a text that is no
    // number counts as the stored value. Always takes the key.
    bool Step(int direction) {
        const double shown = Minutes(box_->currentText()).value_or(Minutes(stored_).value_or(0));
        std::optional<int> next;
        for (int item = 0; item < box_->count(); ++item) {
            const double minutes = Minutes(box_->itemText(item)).value_or(0);
            if (direction < 0 && minutes < shown) next = item;
            if (direction > 0 && minutes > shown && !next) next = item;
        }
        if (next) Pick(*next);
        return true;
    }

    QComboBox* box_;
    SettingsStore& store_;
    QString stored_;  // the text shown for the stored value
};

}  // namespace

void BindCheckBox(BoundSettings settings, QCheckBox* box, std::string_view key) {
    QObject::connect(box, &QCheckBox::stateChanged, box, [&store = settings.store, box, key = std::string(key)] {
        Write(store, kSettings, key, QString::number(StoredCheckState(box->checkState())));
    });
    Load(settings.loaded, kSettings, key, 0, 2, box, [box](int state) { box->setCheckState(kCheckStates[state]); });
}

void BindText(BoundSettings settings, QLineEdit* box, std::string_view key) {
    QObject::connect(
        box, &QLineEdit::textChanged, box,
        [&store = settings.store, key = std::string(key)](const QString& text) { Write(store, kSettings, key, text); });
    // A stored text of any length is shown whole, so that an edit never cuts it.
    box->setMaxLength(std::numeric_limits<int>::max());
    const QSignalBlocker quiet(box);
    box->setText(ShownText(Read(settings.loaded, kSettings, key)));
}

void BindSoundOff(BoundSettings settings, QComboBox* box) {
    QString text = QString::fromStdString(Read(settings.loaded, kSettings, kSoundOff));
    if (!Minutes(text)) text = QString::fromUtf8(FirstRunValue(kSettings, kSoundOff).value_or("0"));
    if (Minutes(text) == 0.0) text = "Never";
    new SoundOffBox(box, settings.store, text);
}

void BindCorners(BoundSettings settings, QButtonGroup* corners, std::string_view key) {
    QObject::connect(corners, &QButtonGroup::idToggled, corners,
                     [&store = settings.store, key = std::string(key)](int id, bool checked) {
                         if (checked) Write(store, kSettings, key, QString::number(id));
                     });
    const int last = static_cast<int>(corners->buttons().size()) - 1;
    Load(settings.loaded, kSettings, key, 0, last, corners,
         [corners](int id) { corners->button(id)->setChecked(true); });
}

void BindBar(BoundSettings settings, QScrollBar* bar, QLineEdit* valueBox, std::string_view section,
             std::string_view key) {
    const auto show = [bar, valueBox] { valueBox->setText(QString::number(bar->value())); };
    QObject::connect(bar, &QScrollBar::valueChanged, bar,
                     [show, &store = settings.store, bar, section = std::string(section), key = std::string(key)] {
                         show();
                         Write(store, section, key, QString::number(bar->value()));
                     });
    Load(settings.loaded, section, key, bar->minimum(), bar->maximum(), bar,
         [bar](int value) { bar->setValue(value); });
    show();
}

void BindVolume(BoundSettings settings, QScrollBar* bar, std::string_view key) {
    bar->setTracking(false);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [&store = settings.store, bar, key = std::string(key)] {
        Write(store, kSettings, key, QString::number(-bar->value()));
    });
    Load(settings.loaded, kSettings, key, -bar->maximum(), -bar->minimum(), bar,
         [bar](int volume) { bar->setValue(-volume); });
}

}  // namespace glimmer
