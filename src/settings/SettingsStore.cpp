/*
 * Gives stores that do not override Snapshot a reader that copies no values: each read is passed
 * on to the store when it is made. The reader holds only a reference, so the store must outlive
 * it.
 */
#include "settings/SettingsStore.h"

#include "model/SettingsTable.h"

namespace glimmer {

namespace {

// Reads one application's keys through the store itself.
class ReadThrough final : public SettingsReader {
public:
    ReadThrough(const SettingsStore& store, std::string_view application) : store_(store), application_(application) {}

    std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) const override {
        // Another application's keys get the fallback without the store being asked.
        if (!SameName(application, application_)) return std::string(fallback);
        return store_.ReadSetting(application, section, key, fallback);
    }

private:
    const SettingsStore& store_;
    std::string application_;
};

}  // namespace

std::unique_ptr<const SettingsReader> SettingsStore::Snapshot(std::string_view application) const {
    return std::make_unique<ReadThrough>(*this, application);
}

}  // namespace glimmer
