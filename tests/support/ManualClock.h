#pragma once

#include "platform/Clock.h"

namespace glimmer::testing {

// A clock that stands still until a test moves it. Local time starts on a fixed day
// (Wednesday 16 December 2026) at the given seconds since midnight.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double startSecondsSinceMidnight = 12 * 3600.0);

    Duration Now() const override { return now_; }
    std::tm LocalTime() const override;
    double SecondsSinceMidnight() const override;

    void Advance(Duration by) { now_ += by; }
    void Set(Duration to) { now_ = to; }

private:
    Duration now_{};
    double startSecondsSinceMidnight_;
};

}  // namespace glimmer::testing
