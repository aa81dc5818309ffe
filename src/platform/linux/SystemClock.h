/*
 * Implements Clock with the steady clock and the local wall-clock time.
 */
#pragma once

#include "platform/Clock.h"

namespace glimmer {

class SystemClock final : public Clock {
public:
    Duration Now() const override;
    std::tm LocalTime() const override;
    double SecondsSinceMidnight() const override;
};

}  // namespace glimmer
