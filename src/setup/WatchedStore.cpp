/*
 * Forwards reads and writes to the inner store and keeps a list of values that still have to reach
 * it. Each write first retries that list, then tries the new value and reports its result. Reads
 * do not consult the list.
 */
#include "setup/WatchedStore.h"

namespace glimmer {

std::string WatchedStore::ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                                      std::string_view fallback) const {
    return inner_.ReadSetting(application, section, key, fallback);
}

std::unique_ptr<const SettingsReader> WatchedStore::Snapshot(std::string_view application) const {
    return inner_.Snapshot(application);
}

// With A=1 and B=2 waiting, writing A=3 drops A=1, retries B=2, then writes A=3; if that fails,
// A=3 joins the end.
WriteFailure WatchedStore::WriteSetting(std::string_view application, std::string_view section, std::string_view key,
                                        std::string_view value) {
    std::vector<Unwritten> stillUnwritten;
    for (Unwritten& entry : unwritten_) {
        // This write takes the place of an older value of the same key.
        if (SameName(entry.application, application) && SameName(entry.section, section) && SameName(entry.key, key))
            continue;
        // A result that tests true is a failure, so the entry is kept.
        if (inner_.WriteSetting(entry.application, entry.section, entry.key, entry.value))
            stillUnwritten.push_back(std::move(entry));
    }
    unwritten_ = std::move(stillUnwritten);
    WriteFailure failure = inner_.WriteSetting(application, section, key, value);
    // Copied into strings, because the views may not outlive the call.
    if (failure)
        unwritten_.push_back({std::string(application), std::string(section), std::string(key), std::string(value)});
    outcome_(failure);
    return failure;
}

void WatchedStore::WriteLater(const std::vector<SettingKey>& firstRunValues) {
    for (const SettingKey& entry : firstRunValues)
        unwritten_.push_back({std::string(kApplication), std::string(entry.section), std::string(entry.key),
                              std::string(entry.firstRunValue)});
}

}  // namespace glimmer
