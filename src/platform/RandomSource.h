#pragma once

#include <cstdint>

namespace glimmer {

// Uniform random numbers in [0, 1). The sequence is the same at every start until the
// first reseed, so that a run's opening is repeatable.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
    // Starts a new sequence from the given seconds since midnight.
    virtual void Reseed(double secondsSinceMidnight) = 0;
};

// Int(r x scale + offset), rounding down: the random integers the scene draws.
int RandomInt(RandomSource& random, double scale, double offset);

// The real generator: a 32-bit xorshift, fast and with a fixed start.
class XorshiftRandom final : public RandomSource {
public:
    double Next() override;
    void Reseed(double secondsSinceMidnight) override;

private:
    std::uint32_t state_ = 0x2545F491u;
};

}  // namespace glimmer
