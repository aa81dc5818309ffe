#include "model/SettingsTable.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace glimmer {

namespace {

constexpr std::array<SettingKey, 34> kFirstRunValues{{
    {"Artifact", "RunMon", "0"},
    {"Artifact", "TuneSS", "0"},
    {"Fish", "FishFrq1", "32"},
    {"Fish", "FishFrq2", "25"},
    {"Fish", "FishFrq3", "29"},
    {"Fish", "FishFrq4", "33"},
    {"Fish", "FishFrq5", "34"},
    {"Fish", "FishFrq6", "26"},
    {"Fish", "FishFrq7", "44"},
    {"Fish", "FishFrq8", "25"},
    {"Fish", "FishFrq9", "25"},
    {"Fish", "FishSpd1", "2"},
    {"Fish", "FishSpd2", "1"},
    {"Fish", "FishSpd3", "1"},
    {"Fish", "FishSpd4", "1"},
    {"Fish", "FishSpd5", "1"},
    {"Fish", "FishSpd6", "1"},
    {"Fish", "FishSpd7", "2"},
    {"Fish", "FishSpd8", "1"},
    {"Fish", "FishSpd9", "2"},
    {"Settings", "Bubbles", "1"},
    {"Settings", "Calendar", "0"},
    {"Settings", "CalPos", "0"},
    {"Settings", "FontSize", "20"},
    {"Settings", "Message", "Message Goes Here"},
    {"Settings", "MouseSen", "4"},
    {"Settings", "PwrSave", "0"},
    {"Settings", "ShowMsg", "0"},
    {"Settings", "Sound", "1"},
    {"Settings", "SoundOff", "0"},
    {"Settings", "TunePC", "6"},
    {"Settings", "Volume", "-769"},
    {"Settings", "Force16", "0"},
    // Last, so that an interrupted first run is written again in full next time.
    {"Settings", "SetReg", "2"},
}};

}  // namespace

std::span<const SettingKey> FirstRunValues() { return kFirstRunValues; }

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<std::string_view> FirstRunValue(std::string_view section, std::string_view key) {
    for (const SettingKey& entry : kFirstRunValues)
        if (SameName(entry.section, section) && SameName(entry.key, key)) return entry.firstRunValue;
    return std::nullopt;
}

}  // namespace glimmer
