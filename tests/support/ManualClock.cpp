/*
 * Derives the date and the time of day from the start time plus the microseconds the clock has
 * been moved.
 */
#include "support/ManualClock.h"

#include <cmath>

namespace glimmer::testing {

namespace {
constexpr std::time_t kStartOfDay = 1797379200;  // 2026-12-16 00:00:00 UTC
}

ManualClock::ManualClock(double startSecondsSinceMidnight) : startSecondsSinceMidnight_(startSecondsSinceMidnight) {}

std::tm ManualClock::LocalTime() const {
    const auto seconds = static_cast<std::time_t>(std::floor(startSecondsSinceMidnight_ + now_.count() / 1e6));
    const std::time_t when = kStartOfDay + seconds;
    std::tm local{};
    // UTC conversion keeps the result the same in whatever time zone the tests run.
    gmtime_r(&when, &local);
    return local;
}

double ManualClock::SecondsSinceMidnight() const {
    // Wraps at midnight: 86390 plus 20 seconds gives 10.
    return std::fmod(startSecondsSinceMidnight_ + now_.count() / 1e6, 86400.0);
}

}  // namespace glimmer::testing
