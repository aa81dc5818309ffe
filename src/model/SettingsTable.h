#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "model/FishTable.h"

namespace glimmer {

// Every key of the screen saver lives under this application name.
inline constexpr std::string_view kApplication = "Pelmora1";

// The values a number may take, both ends included.
struct Range {
    int minimum = 0;
    int maximum = 0;
};

// A key of the store. Numbers are whole numbers of 16 bits, flags "True" or "False" (or a
// number, non-zero true).
struct SettingKey {
    std::string_view section;
    std::string_view key;
    std::string_view firstRunValue;
    // What the settings dialog offers; a stored number outside it is still read as it is.
    std::optional<Range> range;
};

// The keys, by section; this is the one place their names are written.
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kFishSection = "Fish";
inline constexpr std::string_view kArtifactSection = "Artifact";
inline constexpr std::string_view kWatchSection = "Watch";

// A check box's state: 0 empty, 1 ticked, 2 grey.
inline constexpr Range kCheckBoxStates{0, 2};

// Section "Settings".
inline constexpr SettingKey kBubblesSetting{kSettingsSection, "Bubbles", "1", kCheckBoxStates};
inline constexpr SettingKey kCalendarSetting{kSettingsSection, "Calendar", "0", kCheckBoxStates};
// 0..3: top left, bottom left, top right, bottom right.
inline constexpr SettingKey kCalendarCornerSetting{kSettingsSection, "CalPos", "0", Range{0, 3}};
inline constexpr SettingKey kFontSizeSetting{kSettingsSection, "FontSize", "20", std::nullopt};
inline constexpr SettingKey kMessageSetting{kSettingsSection, "Message", "Message Goes Here", std::nullopt};
// Mouse movements within ten seconds that end the scene.
inline constexpr SettingKey kMouseSensitivitySetting{kSettingsSection, "MouseSen", "4", Range{2, 20}};
// Non-zero keeps the display awake while the scene runs.
inline constexpr SettingKey kPowerSaveSetting{kSettingsSection, "PwrSave", "0", std::nullopt};
inline constexpr SettingKey kShowMessageSetting{kSettingsSection, "ShowMsg", "0", kCheckBoxStates};
inline constexpr SettingKey kSoundSetting{kSettingsSection, "Sound", "1", kCheckBoxStates};
// The minutes after which the sound ends: one of kSoundOffMinutes, 0 for never.
inline constexpr SettingKey kSoundOffSetting{kSettingsSection, "SoundOff", "0", std::nullopt};
// The scene is drawn on one frame event out of this many.
inline constexpr SettingKey kFrameDividerSetting{kSettingsSection, "TunePC", "6", Range{0, 40}};
// The sound's volume in hundredths of a decibel, 0 the loudest.
inline constexpr SettingKey kVolumeSetting{kSettingsSection, "Volume", "-769", Range{-2500, 0}};
inline constexpr SettingKey kForce16BitsSetting{kSettingsSection, "Force16", "0", kCheckBoxStates};
// 2 once the first-run values are written.
inline constexpr SettingKey kSetUpSetting{kSettingsSection, "SetReg", "2", std::nullopt};

// The stop-after choices, in minutes; 0 is shown as kNever.
inline constexpr std::array<int, 20> kSoundOffMinutes{0,  1,  2,  3,   4,   5,   10,  15,  20,  30,
                                                      45, 60, 90, 120, 180, 240, 300, 360, 420, 480};
inline constexpr std::string_view kNever = "Never";

// Section "Fish", for fish kinds 1..9: the pixels a fish swims a drawn frame, and the seconds
// it stays away after leaving.
inline constexpr Range kFishSpeeds{1, 4};
inline constexpr Range kFishWaits{25, 60};
// Each fish kind's two settings, in one row.
struct FishSettings {
    SettingKey speed;
    SettingKey wait;
};
inline constexpr std::array<FishSettings, kFishCount> kFishSettings{{
    {{kFishSection, "FishSpd1", "2", kFishSpeeds}, {kFishSection, "FishFrq1", "32", kFishWaits}},
    {{kFishSection, "FishSpd2", "1", kFishSpeeds}, {kFishSection, "FishFrq2", "25", kFishWaits}},
    {{kFishSection, "FishSpd3", "1", kFishSpeeds}, {kFishSection, "FishFrq3", "29", kFishWaits}},
    {{kFishSection, "FishSpd4", "1", kFishSpeeds}, {kFishSection, "FishFrq4", "33", kFishWaits}},
    {{kFishSection, "FishSpd5", "1", kFishSpeeds}, {kFishSection, "FishFrq5", "34", kFishWaits}},
    {{kFishSection, "FishSpd6", "1", kFishSpeeds}, {kFishSection, "FishFrq6", "26", kFishWaits}},
    {{kFishSection, "FishSpd7", "2", kFishSpeeds}, {kFishSection, "FishFrq7", "44", kFishWaits}},
    {{kFishSection, "FishSpd8", "1", kFishSpeeds}, {kFishSection, "FishFrq8", "25", kFishWaits}},
    {{kFishSection, "FishSpd9", "2", kFishSpeeds}, {kFishSection, "FishFrq9", "25", kFishWaits}},
}};
constexpr const SettingKey& FishSpeedSetting(int kind) {
    return kFishSettings.at(static_cast<std::size_t>(kind - 1)).speed;
}
constexpr const SettingKey& FishWaitSetting(int kind) {
    return kFishSettings.at(static_cast<std::size_t>(kind - 1)).wait;
}

// Section "Artifact": the first-run notices already shown in full ("True").
inline constexpr SettingKey kTuneNoticeSeenSetting{kArtifactSection, "TuneSS", "0", std::nullopt};
inline constexpr SettingKey kSettingsNoticeSeenSetting{kArtifactSection, "RunMon", "0", std::nullopt};
inline constexpr std::string_view kSeen = "True";

// Section "Watch": the idle minutes after which the watcher (--watch) starts the aquarium, a
// fraction allowed. The first-run writer leaves it out: the screen saver's own first run writes
// its keys alone, and the watcher reads a missing or damaged value as the first-run value.
inline constexpr SettingKey kIdleMinutesSetting{kWatchSection, "IdleMinutes", "10", std::nullopt};

// Every key with its first-run value, in the order the first-run writer stores them.
std::span<const SettingKey> FirstRunValues();

// Whether two names of the store are the same name.
bool SameName(std::string_view a, std::string_view b);

// Whether a section and key name this key.
bool Names(const SettingKey& setting, std::string_view section, std::string_view key);

}  // namespace glimmer
