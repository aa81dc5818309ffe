/*
 * Gathers the stored settings into one SceneSettings value, which the scene's parts then take at
 * load. The first-run step has to come first, since it hands back the reader that every key is
 * read through. Numbers go on as the readers give them, without a range check here.
 */
#include "scene/SceneSettings.h"

#include "settings/Conversions.h"
#include "settings/FirstRun.h"
#include "settings/SettingReaders.h"

namespace glimmer {

SceneSettings LoadSceneSettings(SettingsStore& store) {
    // The reader lasts only until this function returns; the struct keeps its own strings.
    const std::unique_ptr<const SettingsReader> stored = ReadSettingsAfterFirstRun(store).settings;
    // A missing key reads as 1 (a missing flag as not shown); text that is no number gives the key's first-run value.
    const auto integer = [&](const SettingKey& setting) { return ReadIntegerSetting(*stored, setting, "1"); };
    const auto text = [&](const SettingKey& setting) { return ReadTextSetting(*stored, setting, "1"); };

    SceneSettings settings;
    settings.force16Bits = integer(kForce16BitsSetting);
    settings.showMessage = integer(kShowMessageSetting);
    settings.message = text(kMessageSetting);
    settings.messageFontSize = integer(kFontSizeSetting);
    settings.bubblesOn = integer(kBubblesSetting);
    settings.soundOn = integer(kSoundSetting);
    settings.soundOffAfter = text(kSoundOffSetting);
    // Text that converts to 0, such as "0", becomes kNever, so zero minutes does not mean an
    // immediate end.
    if (ToNumber(settings.soundOffAfter) == 0.0) settings.soundOffAfter = kNever;
    settings.soundVolume = integer(kVolumeSetting);
    // A missing key gives corner 1, bottom left; Calendar copes with values outside 0..3.
    settings.calendarCorner = integer(kCalendarCornerSetting);
    settings.calendarOn = integer(kCalendarSetting);
    for (int k = 1; k <= kFishCount; ++k) {
        settings.fishSpeed[k] = integer(FishSpeedSetting(k));
        settings.fishWait[k] = integer(FishWaitSetting(k));
    }
    settings.mouseSensitivity = integer(kMouseSensitivitySetting);
    settings.frameDivider = integer(kFrameDividerSetting);
    settings.powerSave = integer(kPowerSaveSetting);
    settings.tuneNoticeSeen = ReadFlagSetting(*stored, kTuneNoticeSeenSetting, "");
    settings.monitorNoticeSeen = ReadFlagSetting(*stored, kSettingsNoticeSeenSetting, "");
    return settings;
}

}  // namespace glimmer
