#pragma once

#include <functional>

#include "settings/SettingsStore.h"

namespace glimmer {

// The store as the settings dialog writes it: every write is passed on, and how it went is
// told to `outcome` (why it failed, or nothing when it reached the store).
class WatchedStore final : public SettingsStore {
public:
    using Outcome = std::function<void(const WriteFailure&)>;
    WatchedStore(SettingsStore& inner, Outcome outcome) : inner_(inner), outcome_(std::move(outcome)) {}

    std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) const override {
        return inner_.ReadSetting(application, section, key, fallback);
    }
    std::unique_ptr<const SettingsReader> Snapshot(std::string_view application) const override {
        return inner_.Snapshot(application);
    }
    WriteFailure WriteSetting(std::string_view application, std::string_view section, std::string_view key,
                              std::string_view value) override {
        WriteFailure failure = inner_.WriteSetting(application, section, key, value);
        outcome_(failure);
        return failure;
    }

private:
    SettingsStore& inner_;
    Outcome outcome_;
};

}  // namespace glimmer
