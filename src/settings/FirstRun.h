#pragma once

#include <memory>
#include <vector>

#include "model/SettingsTable.h"
#include "settings/SettingsStore.h"

namespace glimmer {

// The first-run writer. A store that was never set up (kSetUpSetting anything but the number 2)
// gets every first-run value, overwriting what is there. Both the aquarium and the settings
// dialog run it before they read the settings, so that what the user sets in the dialog before
// the first aquarium run is not overwritten by it.
struct SettingsAfterFirstRun {
    // The screen saver's settings as they now are. A first-run value that the store could not
    // write (another program holding its lock, a full disk) is among them all the same, so that
    // this run still uses the first-run values; the next one writes them again.
    std::unique_ptr<const SettingsReader> settings;
    // The first-run values the store could not write, in the order they are written.
    std::vector<SettingKey> unwritten;
};

SettingsAfterFirstRun ReadSettingsAfterFirstRun(SettingsStore& store);

// Writes every first-run value in the order of FirstRunValues(), kSetUpSetting last.
void WriteFirstRunValues(SettingsStore& store);

}  // namespace glimmer
