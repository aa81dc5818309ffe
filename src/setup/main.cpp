// Setup: the Glimmerdeep settings dialog, started by "Pelmora1 /c" from the installation folder.
#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "settings/IniSettingsStore.h"
#include "setup/setup.h"

int main(int argc, char** argv) {
    // Qt gives up with an abort when it finds no display; say so plainly instead.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        std::cerr << "Setup: no display to show the settings dialog on\n";
        return 1;
    }
    QApplication application(argc, argv);
    // A person is waiting on each change: wait up to a second for another writer, then say so.
    glimmer::IniSettingsStore store(glimmer::IniSettingsStore::DefaultFolder(), std::chrono::seconds(1));
    glimmer::setup window(store, QCoreApplication::applicationDirPath().toStdString() + '/');
    window.show();
    return application.exec();
}
