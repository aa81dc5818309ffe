#pragma once

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace glimmer {

// The page "Settings": sound and bubbles, the message, the mouse sensitivity, the calendar
// corner and the colour hint. Building it places every control on `page`.
struct SettingsPage {
    explicit SettingsPage(QWidget* page);

    QCheckBox* chkSound;
    QCheckBox* chkBubblesEffect1;
    QComboBox* cboSoundOff;
    QScrollBar* vsbVolume;
    QPlainTextEdit* Text1;
    QCheckBox* chkShowMessage;
    QLineEdit* txtFontSizeMsg;
    QLineEdit* txtMessage;
    QScrollBar* hsbMouseS;
    QLineEdit* txtMouseS;
    QCheckBox* chkCalendar;
    // The calendar corners, index 0 top left, 1 bottom left, 2 top right, 3 bottom right.
    std::array<QRadioButton*, 4> optCal;
    QButtonGroup* calendarCorners;
    QPushButton* cmdColor;
    QCheckBox* chkForce;
};

}  // namespace glimmer
