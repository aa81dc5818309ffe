/*
 * Turns a list of samples into a one-channel WAV file. writeWav emits the header fields in their
 * fixed order through put16 and put32, then streams the samples.
 */
#include "wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace glimmer::art {
namespace {

void put16(std::ofstream& out, std::uint16_t value)
{
    const char bytes[] = {char(value & 0xFF), char(value >> 8)};
    out.write(bytes, 2);
}

// The low half goes first, which together with put16 gives the little-endian order RIFF requires.
void put32(std::ofstream& out, std::uint32_t value)
{
    put16(out, std::uint16_t(value & 0xFFFF));
    put16(out, std::uint16_t(value >> 16));
}

}  // namespace

void writeWav(const std::filesystem::path& path, const std::vector<double>& samples, int sampleRate)
{
    constexpr std::uint16_t channels = 1, bitsPerSample = 16, pcm = 1;
    constexpr std::uint16_t blockAlign = channels * bitsPerSample / 8;
    // Must be known before anything is written, since both size fields come ahead of the samples.
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size()) * blockAlign;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    put32(out, 36 + dataSize);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put32(out, 16);
    put16(out, pcm);
    put16(out, channels);
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, bitsPerSample);
    out.write("data", 4);
    put32(out, dataSize);
    // Values beyond the range are flattened to its ends instead of wrapping round; 0.5 is stored
    // as 16384.
    for (const double sample : samples)
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767))));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace glimmer::art
