#pragma once

#include <string>
#include <string_view>

namespace glimmer {

// The per-user store of text values, addressed by application, section and key.
// Names are compared without regard to letter case. Every value is text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or `fallback` when the key does not exist. A read creates nothing.
    virtual std::string ReadSetting(std::string_view application, std::string_view section,
                                    std::string_view key, std::string_view fallback) const = 0;

    // Creates the section and key as needed, or replaces the text.
    virtual void WriteSetting(std::string_view application, std::string_view section,
                              std::string_view key, std::string_view value) = 0;
};

}  // namespace glimmer
