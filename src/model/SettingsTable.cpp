/*
 * Builds the first-run list of settings at compile time and compares setting names without regard
 * to case. FirstRunValues returns a view of that constant array, so it stays valid for the whole
 * run; Names applies SameName to both section and key.
 */
#include "model/SettingsTable.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace glimmer {

namespace {

// The order of the first-run writer: kSetUpSetting last, so that an interrupted first run is
// written again in full next time.
constexpr auto kFirstRunValues = [] {
    // 2 notices, 9 waits, 9 speeds and 14 others make 34: a larger size would leave empty keys at
    // the end, a smaller one would not compile.
    std::array<SettingKey, 34> keys{kSettingsNoticeSeenSetting, kTuneNoticeSeenSetting};
    std::size_t next = 2;
    for (const FishSettings& fish : kFishSettings) keys[next++] = fish.wait;
    for (const FishSettings& fish : kFishSettings) keys[next++] = fish.speed;
    for (const SettingKey& key :
         {kBubblesSetting, kCalendarSetting, kCalendarCornerSetting, kFontSizeSetting, kMessageSetting,
          kMouseSensitivitySetting, kPowerSaveSetting, kShowMessageSetting, kSoundSetting, kSoundOffSetting,
          kFrameDividerSetting, kVolumeSetting, kForce16BitsSetting, kSetUpSetting})
        keys[next++] = key;
    return keys;
}();

}  // namespace

std::span<const SettingKey> FirstRunValues() { return kFirstRunValues; }

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool Names(const SettingKey& setting, std::string_view section, std::string_view key) {
    return SameName(setting.section, section) && SameName(setting.key, key);
}

}  // namespace glimmer
