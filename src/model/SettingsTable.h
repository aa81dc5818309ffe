#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace glimmer {

// Every key of the screen saver lives under this application name.
inline constexpr std::string_view kApplication = "Pelmora1";

struct SettingKey {
    std::string_view section;
    std::string_view key;
    std::string_view firstRunValue;
};

// Every key with its first-run value, in the order the first-run writer stores them.
std::span<const SettingKey> FirstRunValues();

// The first-run value of a key, names compared without regard to case.
std::optional<std::string_view> FirstRunValue(std::string_view section, std::string_view key);

// Whether two names of the store are the same name.
bool SameName(std::string_view a, std::string_view b);

}  // namespace glimmer
