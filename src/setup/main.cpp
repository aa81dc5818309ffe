// Setup: the Glimmerdeep settings dialog, started by "Pelmora1 /c" from the installation folder.
#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/StandardError.h"
#include "settings/IniSettingsStore.h"
#include "setup/SettingsDialog.h"

namespace {

// Qt's messages while the application starts; on a display it cannot reach they only lead up to
// its fatal message ("could not connect to display", "could not load the platform plugin").
std::vector<std::string> startMessages;
bool starting = true;

// Qt ends the program with an abort when it cannot reach its display (and on its other fatal
// errors); a person gets its reason in one line and a failing status instead.
void EndOnFatalMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        // The first of Qt's messages names the cause; the fatal one only the consequence.
        const std::string why =
            startMessages.empty() ? message.section('\n', 0, 0).toStdString() : startMessages.front();
        glimmer::SayOnStandardError("the settings dialog cannot open on display \"", display ? display : "",
                                    "\": ", why);
        std::_Exit(1);
    }
    if (starting)
        startMessages.push_back(message.toStdString());
    else
        std::cerr << message.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    glimmer::NameProgramInMessages("Setup");
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        glimmer::SayOnStandardError("no display to show the settings dialog on");
        return 1;
    }
    qInstallMessageHandler(EndOnFatalMessage);
    QApplication application(argc, argv);
    starting = false;
    for (const std::string& message : startMessages) std::cerr << message << '\n';
    // A person is waiting on each change: wait up to a second for another writer, then say so.
    glimmer::IniSettingsStore store(glimmer::IniSettingsStore::DefaultFolder(), std::chrono::seconds(1),
                                    glimmer::SayLine);
    glimmer::SettingsDialog window(store, QCoreApplication::applicationDirPath().toStdString() + '/');
    window.show();
    return application.exec();
}
