#include "platform/RandomSource.h"

#include <cmath>

namespace glimmer {

int RandomInt(RandomSource& random, double scale, double offset) {
    return static_cast<int>(std::floor(random.Next() * scale + offset));
}

double XorshiftRandom::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // 24 bits give a double exactly, strictly below 1.
    return static_cast<double>(state_ >> 8) / 16777216.0;
}

void XorshiftRandom::Reseed(double secondsSinceMidnight) {
    const auto hundredths = static_cast<std::uint32_t>(std::fmod(secondsSinceMidnight, 86400.0) * 100.0);
    // A zero state would stay zero forever.
    state_ = (hundredths * 2654435761u) | 1u;
}

}  // namespace glimmer
