#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace glimmer {

// Reads text values addressed by application, section and key. Names are compared without
// regard to letter case. Every value is text.
class SettingsReader {
public:
    virtual ~SettingsReader() = default;

    // The stored text, or `fallback` when the key does not exist. A read creates nothing.
    virtual std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                                    std::string_view fallback) const = 0;
};

// Why a write did not reach the store, in words for a person; nothing when it did.
using WriteFailure = std::optional<std::string>;

// The per-user store of text values.
class SettingsStore : public SettingsReader {
public:
    // Creates the section and key as needed, or replaces the text.
    virtual WriteFailure WriteSetting(std::string_view application, std::string_view section, std::string_view key,
                                      std::string_view value) = 0;

    // The values of one application as they are now, for many reads in a row: a store kept in a
    // file reads the file once here and never again for the snapshot. Keys of other applications
    // read as missing; later writes do not show. A store without a cheaper way reads through.
    virtual std::unique_ptr<const SettingsReader> Snapshot(std::string_view application) const;
};

}  // namespace glimmer
