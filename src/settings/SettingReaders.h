#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/SettingsTable.h"
#include "settings/SettingsStore.h"

namespace glimmer {

// Reading and writing the screen saver's keys (application "Pelmora1"). A missing key reads
// as `missing`; a stored text that cannot be read as its type (letters in a number, a number
// beyond 16 bits) gives the key's first-run value and is left as it is.
std::string ReadTextSetting(const SettingsReader& store, const SettingKey& setting, std::string_view missing);
std::int16_t ReadIntegerSetting(const SettingsReader& store, const SettingKey& setting, std::string_view missing);
bool ReadFlagSetting(const SettingsReader& store, const SettingKey& setting, std::string_view missing);
WriteFailure WriteSetting(SettingsStore& store, const SettingKey& setting, std::string_view value);

}  // namespace glimmer
