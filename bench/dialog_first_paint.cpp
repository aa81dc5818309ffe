// The settings dialog as Setup opens it, ended at its first paint. Prints the wall-clock time
// of that paint in nanoseconds since the epoch, for bench/dialog.sh to measure from the start.
// With "bare" instead of the folders: an empty Qt window of the same size, the reference.
//   glimmer_dialog_bench <settings folder> <installation folder> | bare
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "settings/IniSettingsStore.h"
#include "setup/SettingsDialog.h"

namespace {

// Ends the program once the window has painted for the first time.
class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After this paint has reached the window.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

int Run(QWidget& window) {
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc == 2 && std::string_view(argv[1]) == "bare") {
        QWidget window;
        window.setFixedSize(576, 450);
        return Run(window);
    }
    if (argc != 3) return 2;
    glimmer::IniSettingsStore store(argv[1], std::chrono::seconds(1));
    glimmer::SettingsDialog window(store, argv[2]);
    return Run(window);
}
