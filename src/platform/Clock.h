#pragma once

#include <chrono>
#include <ctime>

namespace glimmer {

// Time as the scene sees it: a steady clock for scheduling, and the local wall time
// for the calendar and the mouse counting window.
class Clock {
public:
    using Duration = std::chrono::microseconds;

    virtual ~Clock() = default;

    // Monotonic time since an arbitrary start.
    virtual Duration Now() const = 0;
    // Local date and time of day.
    virtual std::tm LocalTime() const = 0;
    // Seconds since local midnight, with the fraction.
    virtual double SecondsSinceMidnight() const = 0;
};

}  // namespace glimmer
