#pragma once

#include <filesystem>

#include "settings/SettingsStore.h"

namespace glimmer {

// The settings store as one INI file per application ("Pelmora1.ini") in a folder.
// Every write takes a lock, reads the file afresh, changes one value and replaces the file
// atomically, so that processes writing at once lose nothing and a crash never leaves a
// torn file. A write that fails leaves the old file whole and says so once on standard error.
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(std::filesystem::path folder);

    // ${XDG_CONFIG_HOME:-~/.config}/glimmerdeep
    static std::filesystem::path DefaultFolder();

    std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) const override;
    void WriteSetting(std::string_view application, std::string_view section, std::string_view key,
                      std::string_view value) override;

    std::filesystem::path FileOf(std::string_view application) const;

private:
    void ReportFailure(const std::string& what);

    std::filesystem::path folder_;
    bool failureReported_ = false;
};

}  // namespace glimmer
