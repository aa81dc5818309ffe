#include "scene/SceneSettings.h"

#include "model/SettingsTable.h"
#include "settings/Conversions.h"
#include "settings/FirstRun.h"
#include "settings/SettingReaders.h"

namespace glimmer {

SceneSettings LoadSceneSettings(SettingsStore& store) {
    const std::unique_ptr<const SettingsReader> stored = ReadSettingsAfterFirstRun(store).settings;
    // A missing key reads as 1 (a missing flag as not shown); text that is no number gives the key's first-run value.
    const auto integer = [&](std::string_view section, std::string_view key) {
        return ReadIntegerSetting(*stored, section, key, "1");
    };
    const auto text = [&](std::string_view key) { return stored->ReadSetting(kApplication, "Settings", key, "1"); };

    SceneSettings settings;
    settings.force16Bits = integer("Settings", "Force16");
    settings.showMessage = integer("Settings", "ShowMsg");
    settings.message = text("Message");
    settings.messageFontSize = integer("Settings", "FontSize");
    settings.bubblesOn = integer("Settings", "Bubbles");
    settings.soundOn = integer("Settings", "Sound");
    settings.soundOffAfter = text("SoundOff");
    if (ToNumber(settings.soundOffAfter) == 0.0) settings.soundOffAfter = "Never";
    settings.soundVolume = integer("Settings", "Volume");
    settings.calendarCorner = integer("Settings", "CalPos");
    settings.calendarOn = integer("Settings", "Calendar");
    for (int k = 1; k <= SceneSettings::kFishCount; ++k) {
        settings.fishSpeed[k] = integer("Fish", "FishSpd" + std::to_string(k));
        settings.fishWait[k] = integer("Fish", "FishFrq" + std::to_string(k));
    }
    settings.mouseSensitivity = integer("Settings", "MouseSen");
    settings.frameDivider = integer("Settings", "TunePC");
    settings.powerSave = integer("Settings", "PwrSave");
    settings.tuneNoticeSeen = ReadFlagSetting(*stored, "Artifact", "TuneSS", "");
    settings.monitorNoticeSeen = ReadFlagSetting(*stored, "Artifact", "RunMon", "");
    return settings;
}

}  // namespace glimmer
