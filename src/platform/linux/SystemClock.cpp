/*
 * Takes running time from the steady clock, which never goes back, and the time of day from the
 * wall clock, which can jump when it is set.
 */
#include "platform/linux/SystemClock.h"

#include <sys/time.h>

namespace glimmer {

Clock::Duration SystemClock::Now() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

std::tm SystemClock::LocalTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

double SystemClock::SecondsSinceMidnight() const {
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // At 06:30:15.5 this gives 21600 + 1800 + 15 + 0.5 = 23415.5.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_usec / 1e6;
}

}  // namespace glimmer
