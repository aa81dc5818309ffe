#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/FishTable.h"
#include "settings/SettingsStore.h"

namespace glimmer {

// Every setting the scene uses, read once per start. Each field names its key in the store.
struct SceneSettings {
    // Section "Settings".
    std::int16_t force16Bits = 0;       // Force16: 0 matches the desktop's depth, else 16 bits
    std::int16_t showMessage = 0;       // ShowMsg: 1 draws the message line
    std::string message;                // Message
    std::int16_t messageFontSize = 0;   // FontSize
    std::int16_t bubblesOn = 0;         // Bubbles: 1 draws the bubbles
    std::int16_t soundOn = 0;           // Sound: 1 plays the bubbling, 0 mutes it, else neither
    std::string soundOffAfter;          // SoundOff: the minutes after which the sound ends, or "Never"
    std::int16_t soundVolume = 0;       // Volume
    std::int16_t calendarOn = 0;        // Calendar: 1 draws the calendar
    std::int16_t calendarCorner = 0;    // CalPos: 0..3, top left, bottom left, top right, bottom right
    std::int16_t mouseSensitivity = 0;  // MouseSen: movements within ten seconds that end the scene
    std::int16_t frameDivider = 0;      // TunePC: the scene is drawn on one frame event out of this many
    std::int16_t powerSave = 0;         // PwrSave: non-zero keeps the display awake

    // Section "Fish", by fish number 1..9; element 0 is never used.
    std::array<std::int16_t, kFishCount + 1> fishSpeed{};  // FishSpd1..9: pixels a drawn frame
    std::array<std::int16_t, kFishCount + 1> fishWait{};   // FishFrq1..9: seconds off screen

    // Section "Artifact": the first-run notices already shown in full.
    bool tuneNoticeSeen = false;     // TuneSS
    bool monitorNoticeSeen = false;  // RunMon
};

// Reads the scene's settings from one reading of the store, after the first-run writer
// (settings/FirstRun.h) has set up a store that was not set up.
SceneSettings LoadSceneSettings(SettingsStore& store);

}  // namespace glimmer
