/*
 * Layers this run's writes, held in an in-memory map, over the user's stored settings. A read
 * looks in the map first and falls through to the store; a write goes into the map, except that a
 * notice flag goes to the store or nowhere. NameOf builds the key for both, so spellings that
 * differ only in case meet the same entry.
 */
#include "settings/HostedSettingsStore.h"

#include <algorithm>
#include <cctype>

#include "model/SettingsTable.h"
#include "settings/Conversions.h"

namespace glimmer {

namespace {

// Only section and key are compared; the application plays no part.
bool IsNoticeFlag(std::string_view section, std::string_view key) {
    return Names(kTuneNoticeSeenSetting, section, key) || Names(kSettingsNoticeSeenSetting, section, key);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taking unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The kept values of a run over a snapshot of the user's settings.
class KeptOverStored final : public SettingsReader {
public:
    KeptOverStored(std::map<HostedSettingsStore::Name, std::string> kept, std::unique_ptr<const SettingsReader> stored)
        : kept_(std::move(kept)), stored_(std::move(stored)) {}

    std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) const override {
        const auto kept = kept_.find(HostedSettingsStore::NameOf(application, section, key));
        // A kept empty text counts as a value too, so the fallback is not used for it.
        if (kept != kept_.end()) return kept->second;
        return stored_->ReadSetting(application, section, key, fallback);
    }

private:
    std::map<HostedSettingsStore::Name, std::string> kept_;
    std::unique_ptr<const SettingsReader> stored_;
};

}  // namespace

HostedSettingsStore::Name HostedSettingsStore::NameOf(std::string_view application, std::string_view section,
                                                      std::string_view key) {
    return {Lower(application), Lower(section), Lower(key)};
}

std::string HostedSettingsStore::ReadSetting(std::string_view application, std::string_view section,
                                             std::string_view key, std::string_view fallback) const {
    const auto kept = kept_.find(NameOf(application, section, key));
    if (kept != kept_.end()) return kept->second;
    return stored_.ReadSetting(application, section, key, fallback);
}

std::unique_ptr<const SettingsReader> HostedSettingsStore::Snapshot(std::string_view application) const {
    std::map<Name, std::string> kept;
    // Names in the map are already in lower case, so the application must be lowered before
    // comparing. The entries are copied, which keeps later writes out of the snapshot.
    for (const auto& [name, value] : kept_)
        if (std::get<0>(name) == Lower(application)) kept.emplace(name, value);
    return std::make_unique<KeptOverStored>(std::move(kept), stored_.Snapshot(application));
}

WriteFailure HostedSettingsStore::WriteSetting(std::string_view application, std::string_view section,
                                               std::string_view key, std::string_view value) {
    if (IsNoticeFlag(section, key)) {
        // A text that does not read as a flag counts as false. Both are dropped, yet reported as
        // no failure.
        if (ToFlag(value).value_or(false)) return stored_.WriteSetting(application, section, key, value);
        return std::nullopt;
    }
    kept_[NameOf(application, section, key)] = std::string(value);
    return std::nullopt;
}

}  // namespace glimmer
