/*
 * Builds the fixed-size settings dialog: a tab control with three pages above a command strip. The
 * constructor creates the pages, then the strip, and then has LoadSettings tie the page controls
 * to keys of the settings store. The store reports the outcome of its writes through a callback to
 * ShowWriteOutcome, which shows or hides a label on the strip. That label exists only once
 * BuildCommandStrip has run, so the strip has to be built before LoadSettings hands the store
 * anything to write.
 */
#include "setup/setup.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "settings/FirstRun.h"
#include "setup/Commands.h"
#include "setup/Controls.h"
#include "setup/KeyBindings.h"
#include "setup/Twips.h"

namespace glimmer {

using namespace controls;

namespace {

constexpr int kTabStripHeight = 520;

// The tabs share one row across the whole width of the tab control, at the layout's height.
class TabStrip final : public QTabBar {
public:
    explicit TabStrip(int width) : width_(width) {}

protected:
    // Integer division gives each tab the same width and leaves any remainder unused at the right:
    // 572 pixels over three tabs are 190 each, with 2 left over. Qt asks this of an existing tab,
    // so count() is not zero.
    QSize tabSizeHint(int) const override { return {width_ / count(), Pixels(kTabStripHeight, this)}; }

private:
    // Set once and not updated on a resize, which suffices while the dialog keeps its fixed size.
    int width_;
};

class TabControl final : public QTabWidget {
public:
    TabControl(QWidget* parent, Twips place) : QTabWidget(parent) {
        setObjectName("SSTab1");
        setGeometry(Pixels(place, this));
        // The order matters here: width() is only right after setGeometry, and Qt requires the tab
        // bar to be replaced before the first tab is added. The tab widget takes ownership of the
        // strip.
        setTabBar(new TabStrip(width() - 4));
        tabBar()->setFont(ArialBold());
    }
};

QWidget* AddPage(QTabWidget* tabs, const QString& caption) {
    auto* page = new QWidget;
    // addTab gives the page its parent, so the tab widget deletes it.
    tabs->addTab(page, caption);
    return page;
}

}  // namespace

// Members are initialized in the order of their declaration in the class, so SSTab1 has to be
// declared before the three pages, which AddPage puts into it. Tabs appear in the order of the
// AddPage calls.
setup::setup(SettingsStore& store, const std::string& installFolder, QWidget* parent)
    : QDialog(parent),
      store_(store, [this](const WriteFailure& failure) { ShowWriteOutcome(failure); }),
      installFolder_(installFolder),
      SSTab1(new TabControl(this, Twips(45, 45, 8565, 6135))),
      settingsPage_(AddPage(SSTab1, "Settings")),
      tunePage_(AddPage(SSTab1, "Tune the Screensaver")),
      fishPage_(AddPage(SSTab1, "Fish"), installFolder) {
    setObjectName("setup");
    setWindowTitle(SetupCaption());
    // The path is joined without a separator, so installFolder_ has to end with a slash; the Help
    // folder below relies on the same.
    setWindowIcon(QIcon(QString::fromStdString(installFolder_ + "icon.png")));
    setFont(Arial());
    setFixedSize(Pixels(8640, this), Pixels(6750, this));
    // The window's blue shows as a thin margin around the tab control.
    Panel(this, Twips(0, 0, 8640, 6750), kDeepBlue)->lower();
    BuildCommandStrip();
    SSTab1->setCurrentIndex(0);

    connect(settingsPage_.cmdColor, &QPushButton::clicked, this, [] { ControlPanels(DisplaySettingsCommand()); });
    LoadSettings();

    // Subtracting the dialog's own centre puts the two centres together: in a free area of 1920 by
    // 1040 at the origin, a 576 by 450 dialog moves to (672, 295). With no screen, the placement
    // is left as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void setup::BuildCommandStrip() {
    // The strip ends at 6225 + 525 = 6750, the dialog's full height. The tab control ends at 45 +
    // 6135 = 6180, so 45 twips of blue stay visible between them; change these numbers together.
    QWidget* strip = Panel(this, Twips(0, 6225, 8640, 525), QColor(255, 192, 255));
    Command2 = Button(strip, "Command2", "&Help", Twips(1815, 60, 1200, 375), ArialBold());
    cmdAbout = Button(strip, "cmdAbout", "&About", Twips(6855, 60, 795, 375));
    cmdOK = Button(strip, "cmdOK", "&OK", Twips(7710, 60, 855, 375), ArialBold());
    cmdOK->setToolTip("Exit");
    // Between Help and About, shown only while changes are not being saved.
    notSaved_ = Label(strip, QString(), Twips(3075, 60, 3720, 375));
    notSaved_->setObjectName("lblNotSaved");
    notSaved_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notSaved_->hide();

    connect(Command2, &QPushButton::clicked, this,
            [this] { Navigate(QString::fromStdString(installFolder_ + "Help")); });
    connect(cmdAbout, &QPushButton::clicked, this, &setup::ShowAbout);
    // OK only closes the dialog; no saving step is attached to it here.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// A store never set up first gets the first-run values, as the aquarium would write them at its
// first run; then each control shows its value, in the order of the keys.
void setup::LoadSettings() {
    const SettingsAfterFirstRun loaded = ReadSettingsAfterFirstRun(store_);
    // The first-run values that the store still lacks are handed over before any control is bound.
    store_.WriteLater(loaded.unwritten);
    const BoundSettings settings{*loaded.settings, store_};
    SettingsPage& page = settingsPage_;
    BindCheckBox(settings, page.chkForce, "Force16");
    BindCheckBox(settings, page.chkShowMessage, "ShowMsg");
    BindText(settings, page.txtMessage, "Message");
    BindText(settings, page.txtFontSizeMsg, "FontSize");
    BindCheckBox(settings, page.chkSound, "Sound");
    BindSoundOff(settings, page.cboSoundOff);
    BindVolume(settings, page.vsbVolume, "Volume");
    BindCorners(settings, page.calendarCorners, "CalPos");
    BindCheckBox(settings, page.chkCalendar, "Calendar");
    BindBar(settings, tunePage_.hsbTunePC, tunePage_.txtTunePC, "Settings", "TunePC");
    BindBar(settings, page.hsbMouseS, page.txtMouseS, "Settings", "MouseSen");
    BindCheckBox(settings, page.chkBubblesEffect1, "Bubbles");
    // Control arrays count from zero but the keys from one, so HSBSpeed[0] belongs to "FishSpd1".
    for (int i = 0; i < FishPage::kKinds; ++i)
        BindBar(settings, fishPage_.HSBSpeed[i], fishPage_.txtSpeed[i], "Fish", "FishSpd" + std::to_string(i + 1));
    // A second loop rather than a shared one, because all the speed keys come before the frequency
    // keys.
    for (int i = 0; i < FishPage::kKinds; ++i)
        BindBar(settings, fishPage_.hsbFreq[i], fishPage_.txtFreq[i], "Fish", "FishFrq" + std::to_string(i + 1));
}

// An empty failure means that writing works, and hides the label again. Otherwise the text is cut
// to the label's width, and the tooltip keeps the whole reason.
void setup::ShowWriteOutcome(const WriteFailure& failure) {
    notSaved_->setVisible(failure.has_value());
    if (!failure) return;
    const QString line = "Settings not saved: " + QString::fromStdString(*failure);
    notSaved_->setToolTip(line);
    notSaved_->setText(QFontMetrics(notSaved_->font()).elidedText(line, Qt::ElideRight, notSaved_->width()));
}

void setup::ShowAbout() {
    QMessageBox about(QMessageBox::NoIcon, "Glimmerdeep", AboutText(), QMessageBox::Ok, this);
    about.setObjectName("about");
    // exec() returns only when the box is closed, so the box can live on the stack.
    about.exec();
}

}  // namespace glimmer
