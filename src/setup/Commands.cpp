/*
 * Supplies the dialog's fixed texts and launches outside programs. DisplaySettingsCommand returns
 * the program and its arguments in the form StartCommand takes, so its empty result, when no known
 * tool is found, can be passed straight on and starts nothing.
 */
#include "setup/Commands.h"

#include <QProcess>
#include <QStandardPaths>

namespace glimmer {

namespace {

constexpr const char* kWebAddress = "www.quelmarsh.example";

// Display settings tools of the common desktops, with the arguments that open their display page.
const QList<QStringList> kDisplaySettingsTools{
    {"gnome-control-center", "display"},
    {"cinnamon-settings", "display"},
    {"mate-display-properties"},
    {"xfce4-display-settings"},
    {"systemsettings", "kcm_kscreen"},
    {"kcmshell5", "kcm_kscreen"},
    {"lxqt-config-monitor"},
    {"arandr"},
};

}  // namespace

QString DialogCaption() { return QString("Glimmerdeep Control Box   ") + kWebAddress; }

QString AboutText() {
    const QStringList lines{
        "Glimmerdeep v 1.20",
        "",
        "Aquarium art and code by the Quelmarsh studio.",
        "",
        "Glimmerdeep is free to use and to give away, unchanged.",
        "",
        "Mail: glimmerdeep@quelmarsh.example",
        QString("Web: ") + kWebAddress,
        "",
        "Quelmarsh Software",
        "12 Harbour Lane",
        "Saltmere SM1 4QX",
        "United Kingdom",
    };
    QString text;
    for (const QString& line : lines) text += line + "\r\n";
    return text;
}

void StartCommand(const QStringList& commandLine) {
    if (commandLine.isEmpty()) return;
    // The arguments go over as separate strings, so a space inside one does not split it. first()
    // needs a list that is not empty, which the check above ensures.
    QProcess::startDetached(commandLine.first(), commandLine.mid(1));
}

QStringList DisplaySettingsCommand() {
    // The table's order decides: with both systemsettings and kcmshell5 installed, systemsettings
    // is returned.
    for (const QStringList& tool : kDisplaySettingsTools)
        if (!QStandardPaths::findExecutable(tool.first()).isEmpty()) return tool;
    return {};
}

}  // namespace glimmer
