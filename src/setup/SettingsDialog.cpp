/*
 * Assembles the setup window and ties its controls to the stored settings. Construction wraps the
 * caller's store, builds three tab pages and then the command strip, and last binds the controls
 * to what was loaded. From then on a change in a bound control goes through the wrapped store,
 * which calls back with the result, and the strip shows or hides its warning accordingly. The
 * strip is built before the binding, so the warning label exists by the time a write can report to
 * it.
 */
#include "setup/SettingsDialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "model/AssetNames.h"
#include "model/SettingsTable.h"
#include "settings/FirstRun.h"
#include "setup/Commands.h"
#include "setup/Controls.h"
#include "setup/SettingBindings.h"
#include "setup/Twips.h"

namespace glimmer {

using namespace controls;

namespace {

// In twips: at 96 dots per inch (520 * 96 + 720) / 1440 gives 35 pixels.
constexpr int kTabStripHeight = 520;

// The tabs share one row across the whole width of the tab control, at the layout's height.
class TabStrip final : public QTabBar {
public:
    explicit TabStrip(int width) : width_(width) {}

protected:
    // Whole-number division, so up to count() - 1 pixels can stay free at the right. At 96 dots
    // per inch the tab control is 571 pixels wide, the strip gets 567, and each of three tabs 189.
    QSize tabSizeHint(int) const override { return {width_ / count(), Pixels(kTabStripHeight, this)}; }

private:
    int width_;
};

class TabControl final : public QTabWidget {
public:
    TabControl(QWidget* parent, Twips place) : QTabWidget(parent) {
        setObjectName("SSTab1");
        // The geometry comes first, because the strip's width is taken from width() on the next
        // line.
        setGeometry(Pixels(place, this));
        // QTabWidget wants its tab bar replaced before the first page is added, so this belongs in
        // the constructor; the tab widget then owns the bar.
        setTabBar(new TabStrip(width() - 4));
        tabBar()->setFont(ArialBold());
    }
};

// addTab makes the page a child of the tab widget, which deletes it. Tabs stand in the order of
// these calls.
QWidget* AddPage(QTabWidget* tabs, const QString& caption) {
    auto* page = new QWidget;
    tabs->addTab(page, caption);
    return page;
}

}  // namespace

// Members are initialized in the order the class declares them: pages_ must precede the three
// pages added to it, and the order of those pages is the order of the tabs. The callback captures
// a dialog still under construction, which works because store_ only keeps it until the first
// write.
SettingsDialog::SettingsDialog(SettingsStore& store, const std::string& installFolder, QWidget* parent)
    : QDialog(parent),
      store_(store, [this](const WriteFailure& failure) { ShowWriteOutcome(failure); }),
      installFolder_(installFolder),
      pages_(new TabControl(this, Twips(45, 45, 8565, 6135))),
      settingsPage_(AddPage(pages_, "Settings")),
      tunePage_(AddPage(pages_, "Tune the Screensaver")),
      fishPage_(AddPage(pages_, "Fish"), installFolder) {
    setObjectName("setup");
    setWindowTitle(DialogCaption());
    setWindowIcon(QIcon(QString::fromStdString(installFolder_ + std::string(kIconPicture))));
    setFont(Arial());
    // 576 by 450 pixels at 96 dots per inch. The size must be fixed before the centring below,
    // which uses rect().
    setFixedSize(Pixels(8640, this), Pixels(6750, this));
    // The window's blue shows as a thin margin around the tab control.
    Panel(this, Twips(0, 0, 8640, 6750), kDeepBlue)->lower();
    BuildCommandStrip();
    pages_->setCurrentIndex(0);

    connect(settingsPage_.colorButton, &QPushButton::clicked, this, [] { StartCommand(DisplaySettingsCommand()); });
    LoadSettings();

    // Without a screen the pointer is null and the placing is left to the window system. The
    // available geometry leaves out panels and taskbars.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Places inside the strip count from its own corner. The strip ends at 6225 + 525 = 6750, the
// bottom edge of the dialog.
void SettingsDialog::BuildCommandStrip() {
    QWidget* strip = Panel(this, Twips(0, 6225, 8640, 525), QColor(255, 192, 255));
    helpButton_ = Button(strip, "Command2", "&Help", Twips(1815, 60, 1200, 375), ArialBold());
    aboutButton_ = Button(strip, "cmdAbout", "&About", Twips(6855, 60, 795, 375));
    okButton_ = Button(strip, "cmdOK", "&OK", Twips(7710, 60, 855, 375), ArialBold());
    okButton_->setToolTip("Exit");
    // Between Help and About, shown only while changes are not being saved.
    notSaved_ = Label(strip, QString(), Twips(3075, 60, 3720, 375));
    // Help ends at 1815 + 1200 = 3015 and About starts at 6855, so the label, from 3075 to 6795,
    // keeps 60 twips clear on both sides.
    notSaved_->setObjectName("lblNotSaved");
    notSaved_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notSaved_->hide();

    connect(helpButton_, &QPushButton::clicked, this,
            [this] { StartCommand({QString::fromStdString(installFolder_ + std::string(kHelpProgram))}); });
    connect(aboutButton_, &QPushButton::clicked, this, &SettingsDialog::ShowAbout);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

// A store never set up first gets the first-run values, as the aquarium would write them at its
// first run; then each control shows its value, in the order of the keys.
void SettingsDialog::LoadSettings() {
    // This may be local: the binding functions read from it only during their calls and keep just
    // the store for later writes.
    const SettingsAfterFirstRun loaded = ReadSettingsAfterFirstRun(store_);
    // Only queues the values. They are tried at the user's first change, and a change to a queued
    // key replaces its first-run value.
    store_.WriteLater(loaded.unwritten);
    // Must be the member, not the store passed to the constructor, or failed writes would be
    // neither reported nor retried.
    const BoundSettings settings{*loaded.settings, store_};
    SettingsPage& page = settingsPage_;
    BindCheckBox(settings, page.force16BitsCheck, kForce16BitsSetting);
    BindCheckBox(settings, page.showMessageCheck, kShowMessageSetting);
    BindText(settings, page.messageText, kMessageSetting);
    BindText(settings, page.fontSizeText, kFontSizeSetting);
    BindCheckBox(settings, page.soundCheck, kSoundSetting);
    BindSoundOff(settings, page.soundOffChoice, kSoundOffSetting);
    BindVolume(settings, page.volumeBar, kVolumeSetting);
    BindCorners(settings, page.calendarCorners, kCalendarCornerSetting);
    BindCheckBox(settings, page.calendarCheck, kCalendarSetting);
    BindBar(settings, tunePage_.frameDividerBar, tunePage_.frameDividerValue, kFrameDividerSetting);
    BindBar(settings, page.mouseSensitivityBar, page.mouseSensitivityValue, kMouseSensitivitySetting);
    BindCheckBox(settings, page.bubblesCheck, kBubblesSetting);
    // Fish kinds count from 1 and the arrays from 0, so kind 1 uses speedBars[0].
    for (int kind = 1; kind <= kFishCount; ++kind)
        BindBar(settings, fishPage_.speedBars[kind - 1], fishPage_.speedValues[kind - 1], FishSpeedSetting(kind));
    for (int kind = 1; kind <= kFishCount; ++kind)
        BindBar(settings, fishPage_.waitBars[kind - 1], fishPage_.waitValues[kind - 1], FishWaitSetting(kind));
}

// Runs after each write passed to store_; an empty failure means success and hides an earlier
// warning.
void SettingsDialog::ShowWriteOutcome(const WriteFailure& failure) {
    notSaved_->setVisible(failure.has_value());
    if (!failure) return;
    const QString line = "Settings not saved: " + QString::fromStdString(*failure);
    // The tooltip keeps the full reason, since the label's text is cut with an ellipsis to fit its
    // width, 248 pixels at 96 dots per inch.
    notSaved_->setToolTip(line);
    notSaved_->setText(QFontMetrics(notSaved_->font()).elidedText(line, Qt::ElideRight, notSaved_->width()));
}

void SettingsDialog::ShowAbout() {
    // Lives on the stack: exec() returns only once the box is closed, and it is destroyed before
    // its parent.
    QMessageBox about(QMessageBox::NoIcon, "Glimmerdeep", AboutText(), QMessageBox::Ok, this);
    about.setObjectName("about");
    about.exec();
}

}  // namespace glimmer
