#pragma once

#include <cstdint>

namespace glimmer::art {

// A seeded generator of our own (SplitMix64), so that every build draws the same pictures
// and the same sound: the standard library's distributions may differ between versions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    double Between(double low, double high) { return low + (high - low) * Uniform(); }

    // Uniform in [0, count).
    int Below(int count) { return static_cast<int>(Uniform() * count); }

private:
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace glimmer::art
