/*
 * Addresses the store under one fixed application name and turns its texts into typed values. The
 * integer and flag readers differ only in the converter they hand to ReadConverted, which tries
 * the stored text, then the first-run value, then `missing`.
 */
#include "settings/SettingReaders.h"

#include "settings/Conversions.h"

namespace glimmer {

namespace {

template <typename Convert>
auto ReadConverted(const SettingsReader& store, const SettingKey& setting, std::string_view missing, Convert convert) {
    // An absent key comes back as `missing` here, so the first-run value serves only when this
    // text does not convert.
    if (const auto value = convert(ReadTextSetting(store, setting, missing))) return *value;
    if (const auto value = convert(setting.firstRunValue)) return *value;
    using Value = typename decltype(convert(missing))::value_type;
    // If even `missing` does not convert, the result is zero or false.
    return convert(missing).value_or(Value{});
}

}  // namespace

std::string ReadTextSetting(const SettingsReader& store, const SettingKey& setting, std::string_view missing) {
    return store.ReadSetting(kApplication, setting.section, setting.key, missing);
}

std::int16_t ReadIntegerSetting(const SettingsReader& store, const SettingKey& setting, std::string_view missing) {
    return ReadConverted(store, setting, missing, ToInteger);
}

bool ReadFlagSetting(const SettingsReader& store, const SettingKey& setting, std::string_view missing) {
    return ReadConverted(store, setting, missing, ToFlag);
}

WriteFailure WriteSetting(SettingsStore& store, const SettingKey& setting, std::string_view value) {
    return store.WriteSetting(kApplication, setting.section, setting.key, value);
}

}  // namespace glimmer
