#pragma once

#include <deque>
#include <vector>

#include "platform/RandomSource.h"

namespace glimmer::testing {

// Hands out the numbers a test queued, then `fallback`; remembers every reseed.
class ScriptedRandom final : public RandomSource {
public:
    double Next() override {
        if (values.empty()) return fallback;
        const double value = values.front();
        values.pop_front();
        return value;
    }
    void Reseed(double secondsSinceMidnight) override { reseeds.push_back(secondsSinceMidnight); }

    std::deque<double> values;
    double fallback = 0.5;
    std::vector<double> reseeds;
};

}  // namespace glimmer::testing
