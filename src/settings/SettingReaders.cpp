#include "settings/SettingReaders.h"

#include <string>

#include "model/SettingsTable.h"
#include "settings/Conversions.h"

namespace glimmer {

namespace {

template <typename Convert>
auto ReadConverted(const SettingsReader& store, std::string_view section, std::string_view key,
                   std::string_view readerDefault, Convert convert) {
    const std::string text = store.ReadSetting(kApplication, section, key, readerDefault);
    if (const auto value = convert(text)) return *value;
    if (const auto firstRun = FirstRunValue(section, key))
        if (const auto value = convert(*firstRun)) return *value;
    using Value = typename decltype(convert(text))::value_type;
    return convert(readerDefault).value_or(Value{});
}

}  // namespace

std::int16_t ReadIntegerSetting(const SettingsReader& store, std::string_view section, std::string_view key,
                                std::string_view readerDefault) {
    return ReadConverted(store, section, key, readerDefault, ToInteger);
}

bool ReadFlagSetting(const SettingsReader& store, std::string_view section, std::string_view key,
                     std::string_view readerDefault) {
    return ReadConverted(store, section, key, readerDefault, ToFlag);
}

}  // namespace glimmer
