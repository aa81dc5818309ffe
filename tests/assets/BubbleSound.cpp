// The generated bubbling sound: a well-formed wave file that loops without a seam.
#include "model/AssetNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Wave {
    std::uint16_t format = 0, channels = 0, bitsPerSample = 0, blockAlign = 0;
    std::uint32_t sampleRate = 0;
    std::vector<std::int16_t> samples;  // the first channel

    // `samples` holds one entry per frame, so this is right for mono and stereo alike: 441000
    // entries at 44100 Hz last 10 seconds.
    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Builds the number from its last byte down, as the lowest byte is stored first: 0x10 0x27 gives
// 0x27, then 0x2710, which is 10000. bytes.at throws rather than read past the end.
std::uint32_t little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes.at(at + i);
    return value;
}

// Reads the RIFF chunks; returns nothing when the file is not a well-formed wave file.
std::optional<Wave> readWave(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    // The RIFF size leaves out its own first eight bytes, hence the + 8; a cut-off file or one
    // with extra bytes at the end is refused. A missing file yields no bytes and fails the length
    // check.
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE" || little(bytes, 4, 4) + 8 != bytes.size())
        return std::nullopt;
    Wave wave;
    // A data chunk counts only after the format, whose blockAlign sets the stride; a stride of 0
    // would never leave the loop over the frames.
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + at, bytes.begin() + at + 4);
        const std::uint32_t size = little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) return std::nullopt;
        if (id == "fmt ") {
            wave.format = little(bytes, body, 2);
            wave.channels = little(bytes, body + 2, 2);
            wave.sampleRate = little(bytes, body + 4, 4);
            wave.blockAlign = little(bytes, body + 12, 2);
            wave.bitsPerSample = little(bytes, body + 14, 2);
            haveFormat = true;
        } else if (id == "data" && haveFormat && wave.blockAlign > 0) {
            // Takes the first two bytes of each frame: with a blockAlign of 4, bytes 0 and 1, then
            // 4 and 5. An incomplete frame at the end is dropped.
            for (std::size_t frame = body; frame + wave.blockAlign <= body + size; frame += wave.blockAlign)
                wave.samples.push_back(static_cast<std::int16_t>(little(bytes, frame, 2)));
            haveData = true;
        }
        // Chunks are padded to an even length that their size does not count: a body at 20 with
        // size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return wave;
}

// The root mean square of a range, which must not be empty, since 0 / 0 would give NaN.
double rms(std::vector<std::int16_t>::const_iterator from, std::vector<std::int16_t>::const_iterator to) {
    double sum = 0;
    for (auto it = from; it != to; ++it) sum += double(*it) * *it;
    return std::sqrt(sum / static_cast<double>(to - from));
}

class BubbleSound : public testing::Test {
protected:
    void SetUp() override {
        wave_ = readWave(std::string(GLIMMERDEEP_HOME_DIR) + std::string(glimmer::kBubbleSoundFile));
        // A fatal failure in SetUp keeps googletest from running the test body, so wave() is not
        // called on an empty optional.
        ASSERT_TRUE(wave_) << glimmer::kBubbleSoundFile << " is missing or not a wave file";
    }
    const Wave& wave() const { return *wave_; }

private:
    std::optional<Wave> wave_;
};

TEST_F(BubbleSound, IsSixteenBitPcmAtACommonRateForFiveToTwentySeconds) {
    EXPECT_EQ(wave().format, 1);
    EXPECT_TRUE(wave().channels == 1 || wave().channels == 2);
    EXPECT_TRUE(wave().sampleRate == 22050 || wave().sampleRate == 44100) << wave().sampleRate;
    EXPECT_EQ(wave().bitsPerSample, 16);
    EXPECT_EQ(wave().blockAlign, wave().channels * 2);
    EXPECT_GE(wave().seconds(), 5.0);
    EXPECT_LE(wave().seconds(), 20.0);
}

TEST_F(BubbleSound, PeaksComfortablyBelowFullScale) {
    const auto [low, high] = std::ranges::minmax(wave().samples);
    // The negative side reaches 32768, one more than the positive, so that is full scale. A low of
    // -16384 gives 0.5, about -6 dBFS, which lies within both limits.
    const double peak = std::max(-double(low), double(high)) / 32768.0;
    EXPECT_LT(peak, std::pow(10, -3 / 20.0)) << "louder than -3 dBFS";
    EXPECT_GT(peak, std::pow(10, -12 / 20.0)) << "quieter than -12 dBFS";
}

TEST_F(BubbleSound, LoopSeamStepsNoMoreThanTheSoundItself) {
    const std::vector<std::int16_t>& s = wave().samples;
    std::vector<int> steps;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) steps.push_back(std::abs(s[i + 1] - s[i]));
    std::ranges::sort(steps);
    // The 99th percentile rather than the largest step, so that a few sharp jumps inside the sound
    // cannot excuse a click at the seam; of 1000 steps it takes index 990.
    const int typicalHighStep = steps[steps.size() * 99 / 100];
    // When looping, s.front() follows s.back(), a step the loop above does not include.
    EXPECT_LE(std::abs(s.front() - s.back()), typicalHighStep);
}

TEST_F(BubbleSound, NeitherEndFallsSilentOrSwellsAtTheSeam) {
    const std::vector<std::int16_t>& s = wave().samples;
    // A tenth of a second: 4410 samples at 44100 Hz.
    const auto tenth = static_cast<std::ptrdiff_t>(wave().sampleRate / 10);
    const double whole = rms(s.begin(), s.end());
    for (const double end : {rms(s.begin(), s.begin() + tenth), rms(s.end() - tenth, s.end())}) {
        // With a whole of 3000, each end must lie between 1000 and 9000, about 9.5 dB either way.
        EXPECT_GT(end, whole / 3);
        EXPECT_LT(end, whole * 3);
    }
}

}  // namespace
