#include <cmath>
#include <limits>

#include "scene/Form1.h"

namespace glimmer {

namespace {

constexpr std::int16_t kSoundOnKey = 83;   // S
constexpr std::int16_t kSoundOffKey = 81;  // Q

// Mouse movement ends the scene only when enough of it comes within this many seconds.
constexpr double kCountingWindowSeconds = 10.0;
constexpr double kSecondsPerDay = 86400.0;

// Seconds from one time of day to a later one, also when midnight lies between them. A start
// rounded to the nearest second may lie up to half a second after the movement that opened
// the window, so a difference just below zero is no wrap.
double SecondsSince(double startOfDay, double nowOfDay) {
    const double elapsed = nowOfDay - startOfDay;
    return elapsed < -1.0 ? elapsed + kSecondsPerDay : elapsed;
}

}  // namespace

void Form1::KeyPressed(std::int16_t keyCode) {
    switch (keyCode) {
        case kSoundOnKey: OpenDirectSoundSession(); break;
        case kSoundOffKey: services_.sound.StopAllSounds(); break;
        default: EndSceneByInput();
    }
}

void Form1::MouseButton() { EndSceneByInput(); }

void Form1::MouseMoved() {
    if (!MouseArmed) return;

    // The count stops at its largest value, where a threshold that is never met leaves it.
    if (MouseMoveCount < std::numeric_limits<std::int16_t>::max()) ++MouseMoveCount;
    if (MouseMoveCount == MouseSensitivity) {
        EndSceneByInput();
        return;
    }

    // The first counted movement opens a window; the first one after it has lasted ten seconds
    // closes it and clears the count.
    const double now = services_.clock.SecondsSinceMidnight();
    if (MouseWindowStart == 0) {
        MouseWindowStart = static_cast<std::int32_t>(std::nearbyint(now));
    } else if (SecondsSince(MouseWindowStart, now) > kCountingWindowSeconds) {
        MouseWindowStart = 0;
        MouseMoveCount = 0;
    }
}

void Form1::EndSceneByInput() {
    services_.sound.StopAllSounds();
    services_.sound.StopSound(SoundBuffer);
    CloseDown();
}

void Form1::CloseDown() {
    // The scene has already been taken down (a second ending, or a display that would not open).
    if (services_.loop.Quitting()) return;

    services_.platform.SetScreenSaverRunning(false);
    Form_Unload();
    // The program then closes the window, which gives the display back, and ends.
    services_.loop.Quit();
}

void Form1::Form_Unload() {
    services_.sound.StopSound(SoundBuffer);
    services_.sound.StopAllSounds();
    services_.platform.ShowCursor(true);
}

void Form1::Form_LostFocus() { services_.platform.ShowCursor(true); }

}  // namespace glimmer
