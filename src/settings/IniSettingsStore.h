#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "settings/IniDocument.h"
#include "settings/SettingsStore.h"

namespace glimmer {

// The settings store as one INI file per application ("Pelmora1.ini") in a folder.
// Every write takes a lock, reads the file afresh, changes one value and replaces the file
// atomically, so that processes writing at once lose nothing and a crash never leaves a
// torn file. A settings file that is a symbolic link stays one: the file it leads to is
// replaced. Only a regular file of at most 1 MB is read. A write that fails, or that finds
// the lock held longer than the store may wait, leaves the old file whole; each distinct
// cause is reported once, in one line. Once a wait for the lock has run out, later writes
// do not wait for it at all until one of them takes it.
class IniSettingsStore final : public SettingsStore {
public:
    // Takes a line for a person, such as "settings not saved: <why>".
    using Reporter = std::function<void(std::string_view line)>;

    // lockWait: how long a write waits for another process's write to end before it gives up.
    // report: where failures are told; by default nowhere.
    IniSettingsStore(std::filesystem::path folder, std::chrono::milliseconds lockWait, Reporter report = {});

    // ${XDG_CONFIG_HOME:-~/.config}/glimmerdeep
    static std::filesystem::path DefaultFolder();

    std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) const override;
    WriteFailure WriteSetting(std::string_view application, std::string_view section, std::string_view key,
                              std::string_view value) override;
    // Reads the application's file once.
    std::unique_ptr<const SettingsReader> Snapshot(std::string_view application) const override;

    std::filesystem::path FileOf(std::string_view application) const;

    // The largest settings file that is read.
    static constexpr std::size_t kLargestFile = 1 << 20;

private:
    // The application's file as a document; an empty one, said once, when it cannot be read.
    IniDocument ReadDocument(std::string_view application) const;
    // WriteSetting without saying why it failed.
    WriteFailure Write(std::string_view application, std::string_view section, std::string_view key,
                       std::string_view value);
    // Takes the write lock on `fd` within the wait this store allows.
    bool Lock(int fd);
    // Reports once for each distinct cause what it meant.
    void Report(std::string_view consequence, const std::string& cause) const;

    std::filesystem::path folder_;
    std::chrono::milliseconds lockWait_;
    Reporter report_;
    // A wait for the lock ran out, and no write has taken the lock since.
    bool gaveUpWaiting_ = false;
    mutable std::set<std::string> reported_;
};

}  // namespace glimmer
