#include "setup/SettingBindings.h"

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
#include <array>
#include <limits>
#include <optional>
#include <string>

#include "settings/Conversions.h"
#include "settings/SettingReaders.h"

namespace glimmer {

namespace {

// The dialog reads a missing key of the section kSettingsSection as "1" and a missing fish key
// as empty text.
std::string Read(const SettingsReader& loaded, const SettingKey& setting) {
    return ReadTextSetting(loaded, setting, SameName(setting.section, kSettingsSection) ? "1" : "");
}

void Write(SettingsStore& store, const SettingKey& setting, const QString& text) {
    WriteSetting(store, setting, text.toStdString());
}

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A stored text as the dialog shows it: UTF-8, or where it is not valid UTF-8 (a file edited
// by hand in Latin-1), each byte as its Latin-1 character.
QString ShownText(const std::string& stored) {
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8(QByteArrayView(stored.data(), static_cast<qsizetype>(stored.size())));
    return utf8.hasError() ? QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size())) : text;
}

// What a control shows for the loaded text of a setting: the first-run value stands in for a
// text it cannot show (not a number, or outside the setting's range).
int LoadInteger(const SettingsReader& loaded, const SettingKey& setting) {
    const Range range = setting.range.value();
    if (const auto value = ToInteger(Read(loaded, setting));
        value && *value >= range.minimum && *value <= range.maximum)
        return *value;
    const auto firstRun = ToInteger(setting.firstRunValue);
    return std::clamp<int>(firstRun.value_or(range.minimum), range.minimum, range.maximum);
}

// Shows the loaded value of a setting in a control without its change signal, so that nothing
// is written.
template <typename Show>
void Load(const SettingsReader& loaded, const SettingKey& setting, QObject* control, Show show) {
    const QSignalBlocker quiet(control);
    show(LoadInteger(loaded, setting));
}

// By their stored numbers, kCheckBoxStates.
constexpr std::array<Qt::CheckState, 3> kCheckStates{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
static_assert(kCheckStates.size() == kCheckBoxStates.maximum - kCheckBoxStates.minimum + 1);

int StoredCheckState(Qt::CheckState state) {
    return static_cast<int>(std::find(kCheckStates.begin(), kCheckStates.end(), state) - kCheckStates.begin());
}

const QString kNeverText = FromUtf8(kNever);

// The minutes of a text in the stop-after box; kNever is 0.
std::optional<double> Minutes(const QString& text) {
    if (text == kNeverText) return 0.0;
    return ToNumber(text.toStdString());
}

// The stop-after box, which shows only what is stored.
class SoundOffBox final : public QObject {
public:
    SoundOffBox(QComboBox* box, SettingsStore& store, const SettingKey& setting, const QString& stored)
        : QObject(box), box_(box), store_(store), setting_(setting) {
        for (const int minutes : kSoundOffMinutes) box->addItem(minutes == 0 ? kNeverText : QString::number(minutes));
        // The whole list shows at once.
        box->setMaxVisibleItems(box->count());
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
        Write(store_, setting_, stored_ == kNeverText ? "0" : stored_);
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
    SettingKey setting_;
    QString stored_;  // the text shown for the stored value
};

}  // namespace

void BindCheckBox(BoundSettings settings, QCheckBox* box, const SettingKey& setting) {
    QObject::connect(box, &QCheckBox::stateChanged, box, [&store = settings.store, box, setting] {
        Write(store, setting, QString::number(StoredCheckState(box->checkState())));
    });
    Load(settings.loaded, setting, box, [box](int state) { box->setCheckState(kCheckStates[state]); });
}

void BindText(BoundSettings settings, QLineEdit* box, const SettingKey& setting) {
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [&store = settings.store, setting](const QString& text) { Write(store, setting, text); });
    // A stored text of any length is shown whole, so that an edit never cuts it.
    box->setMaxLength(std::numeric_limits<int>::max());
    const QSignalBlocker quiet(box);
    box->setText(ShownText(Read(settings.loaded, setting)));
}

void BindSoundOff(BoundSettings settings, QComboBox* box, const SettingKey& setting) {
    QString text = QString::fromStdString(Read(settings.loaded, setting));
    if (!Minutes(text)) text = FromUtf8(setting.firstRunValue);
    if (Minutes(text) == 0.0) text = kNeverText;
    new SoundOffBox(box, settings.store, setting, text);
}

void BindCorners(BoundSettings settings, QButtonGroup* corners, const SettingKey& setting) {
    QObject::connect(corners, &QButtonGroup::idToggled, corners,
                     [&store = settings.store, setting](int id, bool checked) {
                         if (checked) Write(store, setting, QString::number(id));
                     });
    Load(settings.loaded, setting, corners, [corners](int id) { corners->button(id)->setChecked(true); });
}

void BindBar(BoundSettings settings, QScrollBar* bar, QLineEdit* valueBox, const SettingKey& setting) {
    bar->setRange(setting.range.value().minimum, setting.range.value().maximum);
    const auto show = [bar, valueBox] { valueBox->setText(QString::number(bar->value())); };
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [show, &store = settings.store, bar, setting] {
        show();
        Write(store, setting, QString::number(bar->value()));
    });
    Load(settings.loaded, setting, bar, [bar](int value) { bar->setValue(value); });
    show();
}

void BindVolume(BoundSettings settings, QScrollBar* bar, const SettingKey& setting) {
    bar->setRange(-setting.range.value().maximum, -setting.range.value().minimum);
    bar->setTracking(false);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [&store = settings.store, bar, setting] {
        Write(store, setting, QString::number(-bar->value()));
    });
    Load(settings.loaded, setting, bar, [bar](int volume) { bar->setValue(-volume); });
}

}  // namespace glimmer
