/*
 * Prepares a settings file with chosen contents, opens the dialog on it and lets a test read back
 * what was saved. The constructor writes straight to `store`, while the dialog is given
 * `recorder`, so `recorder.writes` is still empty when the dialog is created. `Stored` and
 * `FileText` read the file itself, so they show what reached the disk.
 */
#include "SetupFixture.h"

#include <QTest>
#include <fstream>
#include <sstream>

#include "model/SettingsTable.h"
#include "settings/IniDocument.h"

namespace glimmer::testing {

namespace {

// Without a slash both halves are the whole text: `find` gives npos, and npos + 1 wraps to 0.
std::pair<std::string, std::string> Split(const std::string& sectionAndKey) {
    const std::size_t slash = sectionAndKey.find('/');
    return {sectionAndKey.substr(0, slash), sectionAndKey.substr(slash + 1)};
}

}  // namespace

std::string RecordingStore::ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                                        std::string_view fallback) const {
    return inner_.ReadSetting(application, section, key, fallback);
}

WriteFailure RecordingStore::WriteSetting(std::string_view application, std::string_view section, std::string_view key,
                                          std::string_view value) {
    // Noted before the write is tried, so a failed write is listed too.
    writes.push_back(std::string(section) + "/" + std::string(key) + "=" + std::string(value));
    return inner_.WriteSetting(application, section, key, value);
}

SetupFixture::SetupFixture(std::initializer_list<Change> changes) {
    for (const SettingKey& entry : FirstRunValues()) {
        std::optional<std::string> text{std::string(entry.firstRunValue)};
        // There is no break, so the last change given for a key wins.
        for (const auto& [name, changed] : changes)
            if (name == std::string(entry.section) + "/" + std::string(entry.key)) text = changed;
        if (text) store.WriteSetting(kApplication, entry.section, entry.key, *text);
    }
    // Adds the changes whose key is not stored yet, such as keys outside the first-run values.
    for (const auto& [name, changed] : changes)
        if (changed && !Stored(name)) store.WriteSetting(kApplication, Split(name).first, Split(name).second, *changed);
}

SettingsDialog& SetupFixture::Open(const std::string& installFolder) {
    dialog = std::make_unique<SettingsDialog>(recorder, installFolder);
    dialog->show();
    dialog->activateWindow();
    // A window that stays inactive brings only a warning, and the test goes on.
    if (!QTest::qWaitForWindowActive(dialog.get())) qWarning("the dialog did not become active");
    return *dialog;
}

std::optional<std::string> SetupFixture::Stored(const std::string& sectionAndKey) const {
    const auto [section, key] = Split(sectionAndKey);
    return IniDocument::Parse(FileText()).Value(section, key);
}

std::string SetupFixture::FileText() const {
    std::ifstream file(store.FileOf(kApplication));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace glimmer::testing
