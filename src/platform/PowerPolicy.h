#pragma once

#include <cstdint>

namespace glimmer {

// Whether the monitor may power down while the scene window exists: all the scene asks of the
// start-up module.
class PowerPolicy {
public:
    virtual ~PowerPolicy() = default;

    // The scene window asks for the monitor power policy as its first load step.
    virtual void HookSceneWindow() = 0;
    // The setting PwrSave, stored by the scene's load steps: non-zero keeps the monitor
    // from powering down while the scene window exists.
    virtual void SetPowerSaveBlock(std::int16_t value) = 0;
};

}  // namespace glimmer
