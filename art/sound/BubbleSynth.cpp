#include "BubbleSynth.h"

#include "Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glimmer::art {
namespace {

constexpr double kPi = std::numbers::pi;

using Loop = std::vector<double>;

// One kind of bubble: how often they come and how large they are. A bubble of radius r
// millimetres rings at about 3.26 / r kHz (Minnaert), so small bubbles ring high.
struct BubbleKind {
    double perSecond;
    double smallestRadius, largestRadius;  // millimetres
    double loudness;
    double clustering;  // chance that a bubble brings a quick train of smaller followers
};

constexpr BubbleKind kBubbleKinds[] = {
    {16, 1.4, 3.8, 0.55, 0.35},  // the stream from the air stone
    {2.5, 3.8, 7.5, 0.9, 0.5},   // large bubbles that gulp
    {45, 0.6, 1.3, 0.14, 0.0},   // fizz of tiny ones at the surface
};

// A decaying tone whose pitch rises slightly as the bubble rises (van den Doel's model),
// laid into the loop from `start`, wrapping round its end.
void AddBubble(Loop& loop, int sampleRate, std::size_t start, double radius, double loudness) {
    const double frequency = 3260.0 / radius;
    const double damping = 0.043 * frequency + 0.0014 * std::pow(frequency, 1.5);
    const double rise = 0.1;
    const std::size_t length = static_cast<std::size_t>(6.0 / damping * sampleRate);
    const double attack = 0.0015 * sampleRate;  // a short fade-in, so no bubble clicks
    double phase = 0;
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        phase += 2 * kPi * frequency * (1 + rise * damping * t) / sampleRate;
        const double envelope = std::exp(-damping * t) * std::min(1.0, n / attack);
        loop[(start + n) % loop.size()] += loudness * envelope * std::sin(phase);
    }
}

void AddBubbles(Loop& loop, int sampleRate, Random& random) {
    const double seconds = static_cast<double>(loop.size()) / sampleRate;
    for (const BubbleKind& kind : kBubbleKinds) {
        const int count = static_cast<int>(kind.perSecond * seconds);
        for (int i = 0; i < count; ++i) {
            double at = random.Between(0, seconds);
            double radius = random.Between(kind.smallestRadius, kind.largestRadius);
            double loudness = kind.loudness * random.Between(0.4, 1.0);
            do {
                AddBubble(loop, sampleRate, static_cast<std::size_t>(at * sampleRate), radius, loudness);
                at += random.Between(0.02, 0.07);
                radius *= random.Between(0.6, 0.9);
                loudness *= 0.7;
            } while (random.Uniform() < kind.clustering);
        }
    }
}

// Runs a filter twice round the loop and keeps the second lap: by then it has forgotten where
// it started, so its output joins end to start.
template <typename Filter>
Loop AroundTheLoop(const Loop& input, Filter filter) {
    Loop output(input.size());
    for (std::size_t lap = 0; lap < 2; ++lap)
        for (std::size_t i = 0; i < input.size(); ++i) output[i] = filter(input[i]);
    return output;
}

// One-pole low pass.
auto LowPass(double cutoff, int sampleRate) {
    const double k = 1 - std::exp(-2 * kPi * cutoff / sampleRate);
    return [k, state = 0.0](double x) mutable { return state += k * (x - state); };
}

// The murmur of moving water: low-passed noise that swells and settles a few times a loop.
Loop WaterBed(std::size_t length, int sampleRate, Random& random) {
    Loop noise(length);
    for (double& sample : noise) sample = random.Between(-1, 1);
    Loop bed = AroundTheLoop(AroundTheLoop(noise, LowPass(500, sampleRate)), LowPass(900, sampleRate));
    for (std::size_t i = 0; i < length; ++i) {
        const double along = 2 * kPi * i / length;  // whole cycles per loop keep the seam smooth
        bed[i] *= 0.09 * (1 + 0.3 * std::sin(2 * along + 0.7) + 0.15 * std::sin(5 * along + 2.1));
    }
    return bed;
}

// Begins the loop at its quietest moment: the sound is the same, and a player that restarts it
// with a hair of delay has nothing to click on.
void StartWhereQuiet(Loop& loop) {
    std::size_t best = 0;
    double quietest = INFINITY;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const double next = loop[(i + 1) % loop.size()];
        const double loudness = std::abs(loop[i]) + std::abs(next - loop[i]);
        if (loudness < quietest) {
            quietest = loudness;
            best = i;
        }
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(best), loop.end());
}

}  // namespace

std::vector<double> SynthesizeBubbling(const Bubbling& recipe) {
    const std::size_t length = static_cast<std::size_t>(recipe.seconds * recipe.sampleRate);
    Random random(6);
    Loop loop = WaterBed(length, recipe.sampleRate, random);
    AddBubbles(loop, recipe.sampleRate, random);
    loop = AroundTheLoop(loop, LowPass(5500, recipe.sampleRate));  // soften, as if heard through glass

    double mean = 0;
    for (const double sample : loop) mean += sample / static_cast<double>(length);
    double peak = 0;
    for (double& sample : loop) peak = std::max(peak, std::abs(sample -= mean));
    for (double& sample : loop) sample *= recipe.peak / peak;
    StartWhereQuiet(loop);
    return loop;
}

}  // namespace glimmer::art
