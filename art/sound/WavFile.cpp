/*
 * Writes a 44-byte RIFF header and then the samples. Every number goes through Put16, low byte
 * first, so the file is the same whatever the machine's byte order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace glimmer::art {
namespace {

void Put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[] = {char(value & 0xFF), char(value >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t value) {
    Put16(out, std::uint16_t(value & 0xFFFF));
    Put16(out, std::uint16_t(value >> 16));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const std::vector<double>& samples, int sampleRate) {
    constexpr std::uint16_t kChannels = 1, kBitsPerSample = 16, kPcm = 1;
    constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    // Two bytes per sample: 10 seconds at 22050 Hz make 441000 bytes.
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size()) * kBlockAlign;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    // Counts what follows this field: the 36 header bytes still to come, plus the data.
    Put32(out, 36 + dataSize);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, kPcm);
    Put16(out, kChannels);
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate) * kBlockAlign);
    Put16(out, kBlockAlign);
    Put16(out, kBitsPerSample);
    out.write("data", 4);
    Put32(out, dataSize);
    // Clamping comes before scaling so that the rounded value fits 16 bits; 1 becomes 32767 and -1
    // becomes -32767.
    for (const double sample : samples)
        Put16(out, static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767))));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace glimmer::art
