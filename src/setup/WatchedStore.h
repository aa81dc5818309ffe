#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/SettingsTable.h"
#include "settings/SettingsStore.h"

namespace glimmer {

// The store as the settings dialog writes it: every write is passed on, and how it went is
// told to `outcome` (why it failed, or nothing when it reached the store). A value that did not
// reach the store (a change while another program held the lock, or a first-run value the
// dialog could not write when it opened) is written again before each later write until it is
// stored, so that the store comes to hold what the dialog shows, set up, and the aquarium's
// first run does not write over the user's changes.
class WatchedStore final : public SettingsStore {
public:
    using Outcome = std::function<void(const WriteFailure&)>;
    WatchedStore(SettingsStore& inner, Outcome outcome) : inner_(inner), outcome_(std::move(outcome)) {}

    std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) const override;
    std::unique_ptr<const SettingsReader> Snapshot(std::string_view application) const override;
    WriteFailure WriteSetting(std::string_view application, std::string_view section, std::string_view key,
                              std::string_view value) override;

    // First-run values still to be written, in their order.
    void WriteLater(const std::vector<SettingKey>& firstRunValues);

private:
    struct Unwritten {
        std::string application, section, key, value;
    };

    SettingsStore& inner_;
    Outcome outcome_;
    std::vector<Unwritten> unwritten_;  // in the order they were meant to be written
};

}  // namespace glimmer
