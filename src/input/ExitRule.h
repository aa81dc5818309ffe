#pragma once

#include <cstdint>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Platform.h"
#include "scene/SceneSettings.h"
#include "sound/SoundSchedule.h"

namespace glimmer {

// What ends the scene and how it ends: a key the sound does not take, a mouse button, or
// enough mouse movement once the mouse is armed; then the sound stops, the cursor comes back,
// the desktop is told and the loop quits.
class ExitRule {
public:
    ExitRule(SoundSchedule& sound, Platform& platform, EventLoop& loop, const Clock& clock);

    // At load: MouseSen, how many movements within ten seconds end the scene.
    void Load(const SceneSettings& settings) { mouseSensitivity_ = settings.mouseSensitivity; }

    // From the first few seconds on, mouse movement counts.
    void ArmMouse() { mouseArmed_ = true; }
    bool MouseArmed() const { return mouseArmed_; }

    // A key the sound did not take, or a mouse button: the scene ends at once. It stops the loop
    // and gives the desktop back; nothing fires afterwards.
    void EndByInput();
    void MouseMoved();
    void FocusLost();

    // Stops the sound and shows the cursor again.
    void Unload();

    // The movements counted in the open counting window, and when that window opened (seconds
    // since midnight; 0 while none is open).
    std::int16_t MovesCounted() const { return moveCount_; }
    std::int32_t CountingWindowStart() const { return windowStart_; }

private:
    SoundSchedule& sound_;
    Platform& platform_;
    EventLoop& loop_;
    const Clock& clock_;
    std::int16_t mouseSensitivity_ = 0;
    bool mouseArmed_ = false;
    std::int16_t moveCount_ = 0;
    std::int32_t windowStart_ = 0;
};

}  // namespace glimmer
