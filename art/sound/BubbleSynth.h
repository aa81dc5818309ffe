#pragma once

#include <vector>

namespace glimmer::art {

// Bubbling water as a seamless loop: many small bubble sounds over a quiet bed of moving water.
// Every sound is laid into the loop modulo its length and every filter runs round the loop, so
// the last sample leads into the first as any sample leads into the next.
struct Bubbling {
    int sampleRate = 22050;
    double seconds = 10;
    double peak = 0.5;  // -6 dBFS: comfortable, never clipping
};

std::vector<double> SynthesizeBubbling(const Bubbling& recipe);

}  // namespace glimmer::art
