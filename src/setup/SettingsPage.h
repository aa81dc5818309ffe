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

    QCheckBox* soundCheck;
    QCheckBox* bubblesCheck;
    QComboBox* soundOffChoice;  // the minutes after which the sound stops
    QScrollBar* volumeBar;
    QPlainTextEdit* soundKeysNote;  // the keys that stop and start the sound
    QCheckBox* showMessageCheck;
    QLineEdit* fontSizeText;
    QLineEdit* messageText;
    QScrollBar* mouseSensitivityBar;
    QLineEdit* mouseSensitivityValue;
    QCheckBox* calendarCheck;
    // The calendar corners, index 0 top left, 1 bottom left, 2 top right, 3 bottom right.
    std::array<QRadioButton*, 4> cornerButtons;
    QButtonGroup* calendarCorners;
    QPushButton* colorButton;  // starts the desktop's display settings
    QCheckBox* force16BitsCheck;
};

}  // namespace glimmer
