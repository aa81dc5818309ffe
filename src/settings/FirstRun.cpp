#include "settings/FirstRun.h"

#include <string>
#include <vector>

#include "model/SettingsTable.h"
#include "settings/Conversions.h"
#include "settings/SettingReaders.h"

namespace glimmer {

namespace {

// The first-run values the store could not write, over what it holds.
class UnwrittenOverStored final : public SettingsReader {
public:
    UnwrittenOverStored(std::vector<SettingKey> unwritten, std::unique_ptr<const SettingsReader> stored)
        : unwritten_(std::move(unwritten)), stored_(std::move(stored)) {}

    std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) const override {
        if (SameName(application, kApplication))
            for (const SettingKey& entry : unwritten_)
                if (Names(entry, section, key)) return std::string(entry.firstRunValue);
        return stored_->ReadSetting(application, section, key, fallback);
    }

private:
    std::vector<SettingKey> unwritten_;
    std::unique_ptr<const SettingsReader> stored_;
};

// Writes every first-run value; returns those the store could not write.
std::vector<SettingKey> WriteEachFirstRunValue(SettingsStore& store) {
    std::vector<SettingKey> unwritten;
    for (const SettingKey& entry : FirstRunValues())
        if (WriteSetting(store, entry, entry.firstRunValue)) unwritten.push_back(entry);
    return unwritten;
}

}  // namespace

SettingsAfterFirstRun ReadSettingsAfterFirstRun(SettingsStore& store) {
    std::unique_ptr<const SettingsReader> stored = store.Snapshot(kApplication);
    // Anything but the number 2, a damaged or hand-edited value included, means not set up.
    if (ToInteger(ReadTextSetting(*stored, kSetUpSetting, "1")) == ToInteger(kSetUpSetting.firstRunValue))
        return {std::move(stored), {}};
    std::vector<SettingKey> unwritten = WriteEachFirstRunValue(store);
    return {std::make_unique<UnwrittenOverStored>(unwritten, store.Snapshot(kApplication)), unwritten};
}

void WriteFirstRunValues(SettingsStore& store) { WriteEachFirstRunValue(store); }

}  // namespace glimmer
