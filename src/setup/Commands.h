#pragma once

#include <QString>
#include <QStringList>

// What the dialog's command buttons start or show.
namespace glimmer {

// The window's caption: the product and the maker's web address.
QString DialogCaption();

// The about message: the product line and the maker's lines, each line ended by CR LF.
QString AboutText();

// Starts a command line given as the program and its arguments (the help viewer, the display
// settings), without a shell; nothing is said when it cannot be started, nor when the list is
// empty.
void StartCommand(const QStringList& commandLine);

// The desktop's display settings: the first installed of the known tools, found on PATH;
// empty when none is installed.
QStringList DisplaySettingsCommand();

}  // namespace glimmer
