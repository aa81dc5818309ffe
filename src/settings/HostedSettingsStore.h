#pragma once

#include <map>
#include <string>
#include <tuple>

#include "settings/SettingsStore.h"

namespace glimmer {

// The settings store as the aquarium sees it inside a host's window (XScreenSaver,
// xsecurelock): the user's settings are read, and written only when a first-run notice has been
// seen (kTuneNoticeSeenSetting or kSettingsNoticeSeenSetting set true), so that it is not shown
// again. Every other write, such as the first-run values, is kept in memory for this run; the
// notice flags are never kept there, so the first-run values do not hide a notice already seen.
// So a locker's savers, one per monitor and started over and over, never rewrite the user's
// choices.
class HostedSettingsStore final : public SettingsStore {
public:
    explicit HostedSettingsStore(SettingsStore& stored) : stored_(stored) {}

    std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) const override;
    WriteFailure WriteSetting(std::string_view application, std::string_view section, std::string_view key,
                              std::string_view value) override;
    // The user's settings read once, with this run's kept values over them.
    std::unique_ptr<const SettingsReader> Snapshot(std::string_view application) const override;

    // Application, section and key, in lower case: names are compared without regard to case.
    using Name = std::tuple<std::string, std::string, std::string>;
    static Name NameOf(std::string_view application, std::string_view section, std::string_view key);

private:
    SettingsStore& stored_;
    std::map<Name, std::string> kept_;
};

}  // namespace glimmer
