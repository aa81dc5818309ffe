#pragma once

#include <QDialog>
#include <string>

#include "settings/SettingsStore.h"
#include "setup/FishPage.h"
#include "setup/SettingsPage.h"
#include "setup/TunePage.h"
#include "setup/WatchedStore.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace glimmer {

// The settings dialog: three pages whose controls write their keys of the store the
// moment the user changes them, so there is nothing to apply or cancel; and the command strip
// with Help, About and OK, and a line saying why while changes are not being saved. OK, Alt+O,
// Escape and the close box close it; Return does not.
class SettingsDialog final : public QDialog {
public:
    // `installFolder` (ending with a slash) holds the thumbnails, the icon and the help viewer.
    SettingsDialog(SettingsStore& store, const std::string& installFolder, QWidget* parent = nullptr);

private:
    void BuildCommandStrip();
    void LoadSettings();
    void ShowWriteOutcome(const WriteFailure& failure);
    void ShowAbout();

    WatchedStore store_;
    std::string installFolder_;
    QTabWidget* pages_;
    SettingsPage settingsPage_;
    TunePage tunePage_;
    FishPage fishPage_;
    QPushButton* helpButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QLabel* notSaved_ = nullptr;  // why changes are not being saved
};

}  // namespace glimmer
