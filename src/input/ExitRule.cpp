#include "input/ExitRule.h"

#include <cmath>
#include <limits>

namespace glimmer {

namespace {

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

ExitRule::ExitRule(SoundSchedule& sound, Platform& platform, EventLoop& loop, const Clock& clock)
    : sound_(sound), platform_(platform), loop_(loop), clock_(clock) {}

void ExitRule::MouseMoved() {
    if (!mouseArmed_) return;

    // The count stops at its largest value, where a threshold that is never met leaves it.
    if (moveCount_ < std::numeric_limits<std::int16_t>::max()) ++moveCount_;
    if (moveCount_ == mouseSensitivity_) {
        EndByInput();
        return;
    }

    // The first counted movement opens a window; the first one after it has lasted ten seconds
    // closes it and clears the count.
    const double now = clock_.SecondsSinceMidnight();
    if (windowStart_ == 0) {
        windowStart_ = static_cast<std::int32_t>(std::nearbyint(now));
    } else if (SecondsSince(windowStart_, now) > kCountingWindowSeconds) {
        windowStart_ = 0;
        moveCount_ = 0;
    }
}

void ExitRule::EndByInput() {
    // The scene has already been taken down (a second ending, or a display that would not open).
    if (loop_.Quitting()) return;

    platform_.SetScreenSaverRunning(false);
    Unload();
    // The program then closes the window, which gives the display back, and ends.
    loop_.Quit();
}

void ExitRule::Unload() {
    sound_.StopBubbles();
    sound_.StopAll();
    platform_.ShowCursor(true);
}

void ExitRule::FocusLost() { platform_.ShowCursor(true); }

}  // namespace glimmer
