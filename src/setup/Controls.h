#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "setup/Twips.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// The standard controls of the settings dialog, each made with its name, caption, place,
// font and text colour from the layout. Every control gets its font and colours of its
// own, so a bold navy frame caption does not spread to the controls inside the frame.
namespace glimmer::controls {

// An invalid colour given to a control below is the desktop's text colour.

// A font of the layout by its family name; fontconfig picks the installed font for it
// ("Arial" becomes a metric-compatible font such as Liberation Sans).
QFont Font(const QString& family, double points, bool bold = false);

inline QFont Arial(double points = 8.25, bool bold = false) { return Font("Arial", points, bold); }
inline QFont ArialBold() { return Arial(8.25, true); }
inline QFont ArialSmall() { return Arial(6.75); }

inline const QColor kNavy{0, 0, 128};
inline const QColor kBlue{0, 0, 255};
inline const QColor kDeepBlue{0, 0, 192};

QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption, Twips place, QFont font = ArialBold());
QLabel* Label(QWidget* parent, const QString& text, Twips place, QFont font = Arial(), QColor color = {});
// A check box whose caption wraps within its width; a click never makes it grey, only the
// stored value can.
QCheckBox* CheckBox(QWidget* parent, const QString& name, const QString& caption, Twips place, QColor color = {});
// Steps of 1, reachable with Tab and moved with the arrow keys once it has the focus; its range
// is its setting's.
QScrollBar* ScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation, Twips place);
// Shows a scroll bar's value; the user cannot type into it.
QLineEdit* ValueBox(QWidget* parent, const QString& name, Twips place, QFont font = Arial());
// A white text box with blue text.
QLineEdit* TextBox(QWidget* parent, const QString& name, Twips place);
// A text box of several lines; Tab moves on to the next control.
QPlainTextEdit* MultiLineTextBox(QWidget* parent, const QString& name, const QString& text, Twips place);
// An editable list box that adds nothing typed to its list; its items are its setting's.
QComboBox* ComboBox(QWidget* parent, const QString& name, Twips place);
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, Twips place, QFont font = Arial());
// A line of one pixel between two points given in twips.
QFrame* Line(QWidget* parent, int x1, int y1, int x2, int y2);
// An area filled with one colour, for controls to sit on.
QWidget* Panel(QWidget* parent, Twips place, QColor colour);
// A rectangle drawn in `border`, filled with `fill` unless that is invalid.
QFrame* Box(QWidget* parent, Twips place, QColor border, QColor fill = {});

}  // namespace glimmer::controls
