/*
 * Lays out the sound, message, mouse, calendar and colour controls at fixed places and keeps
 * pointers to those that other code fills or connects. No stored value is read here: ranges, list
 * items and values arrive when the dialog binds the controls. Places count from the enclosing
 * frame, and where controls overlap, the order of creation decides which one lies on top.
 */
#include "setup/SettingsPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "model/SettingsTable.h"
#include "setup/Controls.h"
#include "setup/Twips.h"

namespace glimmer {

using namespace controls;

namespace {

const QString kSoundKeys =
    " While the screensaver is running:\r\n"
    "Press the  \"Q\" key to stop the sound\r\n"
    "Press the \"S\" key to start the sound\r\n";

}  // namespace

// The pointer members have no initial values, so each must be assigned here before the dialog uses
// it. Moving a frame moves its contents: the sound check box at (120, 240) in a frame at (105,
// 405) appears at (225, 645) on the page.
SettingsPage::SettingsPage(QWidget* page) {
    QGroupBox* sound = Frame(page, "Frame10", "Sound And Bubbles", Twips(105, 405, 4785, 2025));
    sound->setToolTip("2 different bubble effects");
    soundCheck = CheckBox(sound, "chkSound", "Sound On", Twips(120, 240, 1065, 255), kNavy);
    bubblesCheck = CheckBox(sound, "chkBubblesEffect1", "Bubbles On", Twips(120, 525, 1290, 255), kNavy);
    // The minutes box sits in the blank gap of its caption.
    Label(sound, "Stop sound after:" + QString(28, ' ') + "min.", Twips(1770, 345, 2820, 255), Arial(), Qt::black);
    // Created after the caption it overlaps, because Qt stacks later siblings on top; the other
    // way round the caption would cover the box. The list stays empty until BindSoundOff fills it.
    soundOffChoice = ComboBox(sound, "cboSoundOff", Twips(3060, 315, 1155, 315));
    Label(sound, "Volume", Twips(3300, 825, 495, 135), ArialSmall());
    volumeBar = ScrollBar(sound, "vsbVolume", Qt::Vertical, Twips(3825, 720, 375, 825));
    soundKeysNote = MultiLineTextBox(sound, "Text1", kSoundKeys, Twips(150, 1110, 2955, 750));

    QGroupBox* message = Frame(page, "Frame25", "Show Message", Twips(120, 2535, 4770, 1785));
    showMessageCheck = CheckBox(message, "chkShowMessage", "Show Message", Twips(90, 180, 1455, 375), kNavy);
    Label(message, "Font Size:", Twips(2940, 285, 735, 210), Arial(), kNavy);
    fontSizeText = TextBox(message, "txtFontSizeMsg", Twips(3660, 270, 495, 285));
    Label(message, "Type your message below:", Twips(90, 555, 2250, 255), Arial(), kNavy);
    messageText = TextBox(message, "txtMessage", Twips(75, 795, 4395, 765));

    QGroupBox* mouse = Frame(page, "Frame23", "Mouse Sensitivity", Twips(120, 4440, 4770, 855));
    mouse->setToolTip("Change the sensitivity of the mouse");
    mouseSensitivityBar = ScrollBar(mouse, "hsbMouseS", Qt::Horizontal, Twips(75, 300, 4005, 255));
    // Follows the bar through BindBar, which rewrites this text whenever the bar's value changes.
    mouseSensitivityValue = ValueBox(mouse, "txtMouseS", Twips(4155, 270, 495, 285), ArialBold());
    Label(mouse, "Light Touch", Twips(300, 555, 855, 195), ArialSmall(), kNavy);
    Label(mouse, "HeavyTouch", Twips(3105, 585, 870, 195), ArialSmall(), kNavy);

    QGroupBox* calendar = Frame(page, "Frame1", "Calendar/Clock", Twips(5880, 420, 1530, 1680));
    calendarCheck = CheckBox(calendar, "chkCalendar", "Show", Twips(90, 255, 750, 210), kNavy);
    // A sketch of the screen with a button in each corner.
    Box(calendar, Twips(105, 570, 1305, 960), kDeepBlue, Qt::white);
    QLabel* position = Label(calendar, "Position on Screen", Twips(300, 825, 870, 450));
    position->setAlignment(Qt::AlignCenter);
    // A button group is exclusive by default, so checking one corner clears the others. The
    // calendar frame owns it.
    calendarCorners = new QButtonGroup(calendar);
    // Left and top of each button in twips. The index is also the number stored for the corner, so
    // reordering the rows would change what existing settings mean.
    constexpr std::array<std::array<int, 2>, 4> kCorners{{{135, 630}, {135, 1290}, {1125, 630}, {1125, 1290}}};
    // Holds the table to the setting's range: four corners need a maximum of 3, or the build
    // stops.
    static_assert(kCorners.size() == static_cast<std::size_t>(kCalendarCornerSetting.range->maximum + 1));
    for (int corner = 0; corner < 4; ++corner) {
        auto* button = new QRadioButton(calendar);
        button->setObjectName(QString("optCal(%1)").arg(corner));
        // The buttons lie within the sketch, which spans 105 to 1410 across and 570 to 1530 down:
        // the last one ends at 1125 + 210 = 1335 and 1290 + 195 = 1485.
        button->setGeometry(Pixels(Twips(kCorners[corner][0], kCorners[corner][1], 210, 195), button));
        // The explicit id is what BindCorners writes and looks up. Without it Qt would assign
        // negative ids, which match no stored corner.
        calendarCorners->addButton(button, corner);
        cornerButtons[corner] = button;
    }

    // Comes before the text and the button placed inside its area, so that they are stacked above
    // it.
    Box(page, Twips(5220, 2355, 3090, 1980), Qt::black);
    Label(page,
          "This screensaver is best viewed if you use the highest color setting your computer allows. "
          "(Highest 32-Bit)",
          Twips(5310, 2460, 2940, 1455), Arial(11.25, true), kBlue);
    colorButton = Button(page, "cmdColor", "Set Color Here", Twips(6030, 3870, 2115, 330));
    force16BitsCheck = CheckBox(page, "chkForce",
                                "Force the use of 16-bit color.  If you have a problem starting the screensaver, "
                                "check this box and try again.",
                                Twips(5340, 4695, 2715, 915));
}

}  // namespace glimmer
