#pragma once

#include <QWidget>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/IniSettingsStore.h"
#include "setup/SettingsDialog.h"
#include "support/TemporaryFolder.h"

namespace glimmer::testing {

// Passes every write on to the real store and keeps it, in order, as "Section/Key=text".
class RecordingStore final : public SettingsStore {
public:
    explicit RecordingStore(SettingsStore& inner) : inner_(inner) {}
    std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) const override;
    WriteFailure WriteSetting(std::string_view application, std::string_view section, std::string_view key,
                              std::string_view value) override;

    std::vector<std::string> writes;

private:
    SettingsStore& inner_;
};

// A store in a temporary folder holding every first-run value, changed as given ("Section/Key"
// to a text, or to nothing to leave the key out), and the dialog opened on it.
class SetupFixture {
public:
    using Change = std::pair<std::string, std::optional<std::string>>;
    explicit SetupFixture(std::initializer_list<Change> changes = {});

    // Opens the dialog on the store, shown and active; `installFolder` holds Help and the pictures.
    SettingsDialog& Open(const std::string& installFolder = GLIMMERDEEP_HOME_DIR);

    // The stored text of "Section/Key", nothing when the key does not exist.
    std::optional<std::string> Stored(const std::string& sectionAndKey) const;
    std::string FileText() const;

    template <typename Control>
    Control* Find(const QString& name) const {
        return dialog->findChild<Control*>(name);
    }

    TemporaryFolder folder;
    IniSettingsStore store{folder.path(), std::chrono::seconds(1)};
    RecordingStore recorder{store};
    std::unique_ptr<SettingsDialog> dialog;
};

}  // namespace glimmer::testing
