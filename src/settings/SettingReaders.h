#pragma once

#include <cstdint>
#include <string_view>

#include "settings/SettingsStore.h"

namespace glimmer {

// Readers of the screen saver's keys (application "Pelmora1"). A missing key gives the
// reader's default; a stored text that cannot be read as its type (letters in a number,
// a number beyond 16 bits) gives the key's first-run value and is left as it is.
std::int16_t ReadIntegerSetting(const SettingsReader& store, std::string_view section, std::string_view key,
                                std::string_view readerDefault);
bool ReadFlagSetting(const SettingsReader& store, std::string_view section, std::string_view key,
                     std::string_view readerDefault);

}  // namespace glimmer
