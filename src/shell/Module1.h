#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "platform/PowerPolicy.h"

namespace glimmer {

enum class RunMode { Run, Preview, Configure, ChangePassword, None };

// The command line with leading and trailing blanks removed, in lower case.
std::string CommandText(std::string_view commandLine);
// The first two characters of the command text (all of it when shorter).
std::string ModeSelector(std::string_view commandText);
RunMode ModeFor(std::string_view modeSelector);

// What the start-up module keeps for the life of the process; the scene sees only its power policy.
struct Module1 final : PowerPolicy {
    explicit Module1(Platform& platform) : platform(platform) {}

    void HookSceneWindow() override;
    void SetPowerSaveBlock(std::int16_t value) override;

    Platform& platform;
    ScreenSize ScreenRect;
    std::int16_t PowerSaveBlock = 0;
    bool SceneWindowHooked = false;
};

}  // namespace glimmer
