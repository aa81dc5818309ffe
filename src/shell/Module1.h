#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace glimmer {

enum class RunMode { Run, Preview, Configure, ChangePassword, None };

// The command line with leading and trailing blanks removed, in lower case.
std::string CommandText(std::string_view commandLine);
// The first two characters of the command text (all of it when shorter).
std::string ModeSelector(std::string_view commandText);
RunMode ModeFor(std::string_view modeSelector);

// What the start-up module keeps for the life of the process.
struct Module1 {
    explicit Module1(Platform& platform) : platform(platform) {}

    // The scene window asks for the monitor power policy as its first load step.
    void HookSceneWindow();
    // The setting PwrSave, stored by the scene's load steps: non-zero keeps the monitor
    // from powering down while the scene window exists.
    void SetPowerSaveBlock(std::int16_t value);

    Platform& platform;
    ScreenSize ScreenRect;
    std::int16_t PowerSaveBlock = 0;
    bool SceneWindowHooked = false;
};

}  // namespace glimmer
