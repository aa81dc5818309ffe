#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "sound/SilentSoundControl.h"
#include "sound/sdl/MixerSoundControl.h"
#include "sound/sdl/OpenSoundControl.h"
#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

constexpr int kRate = 44100;
constexpr int kAmplitude = 20000;

// A square wave of ±kAmplitude on both sides, 441 Hz, at the mixer's own rate so that
// nothing resamples it: every mixed sample has the magnitude kAmplitude times the gain.
// Whole periods only, so that the loop is seamless.
void WriteSquareWave(const fs::path& file) {
    constexpr int kPeriod = 100;
    constexpr int kFrames = 22 * kPeriod;
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto value = static_cast<std::int16_t>(frame % kPeriod < kPeriod / 2 ? kAmplitude : -kAmplitude);
        samples.insert(samples.end(), {value, value});
    }
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    out << "data";
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// A mixer control whose output SDL's disk driver writes, in real time, into a file.
class MixerOutput : public ::testing::Test {
protected:
    // A stretch of the output between two moments of the test, in frames.
    struct Stretch {
        std::uintmax_t from, to;
    };

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        std::string failure;
        control = MixerSoundControl::Open(failure);
        ASSERT_NE(control, nullptr) << failure;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(rate, kRate);
        WriteSquareWave(tone);
    }

    void TearDown() override {
        control.reset();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    std::uintmax_t FramesWritten() const {
        std::error_code error;
        const std::uintmax_t bytes = fs::file_size(output_, error);
        return error ? 0 : bytes / 4;
    }

    // Lets the output run on for `seconds` and gives the stretch written meanwhile.
    Stretch Listen(double seconds) {
        const std::uintmax_t from = FramesWritten();
        const auto frames = static_cast<std::uintmax_t>(seconds * kRate);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (FramesWritten() < from + frames && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return {from, FramesWritten()};
    }

    // The smallest, mean and largest magnitude of one side's samples in a stretch, leaving out
    // its first and last tenth of a second, where a change made at its edge may still land.
    struct Level {
        double lowest, mean, highest;
    };
    Level LevelOf(Stretch stretch, int side) const {
        constexpr std::uintmax_t kMargin = kRate / 10;
        std::ifstream in(output_, std::ios::binary);
        std::vector<std::int16_t> samples((stretch.to - stretch.from) * 2);
        in.seekg(static_cast<std::streamoff>(stretch.from * 4));
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        Level level{1e9, 0, 0};
        std::uintmax_t count = 0;
        for (std::uintmax_t frame = kMargin; frame + kMargin < stretch.to - stretch.from; ++frame) {
            const double magnitude = std::abs(samples[frame * 2 + static_cast<std::uintmax_t>(side)]);
            level.lowest = std::min(level.lowest, magnitude);
            level.highest = std::max(level.highest, magnitude);
            level.mean += magnitude;
            ++count;
        }
        EXPECT_GT(count, 0u) << "the output did not run";
        level.mean /= static_cast<double>(std::max<std::uintmax_t>(count, 1));
        return level;
    }

    // Every sample of the stretch on that side has the magnitude kAmplitude x gain: the
    // sound is mixed at that gain and loops without a gap.
    void ExpectSteady(Stretch stretch, int side, double gain) const {
        const Level level = LevelOf(stretch, side);
        const double expected = kAmplitude * gain;
        EXPECT_NEAR(level.lowest, expected, expected * 0.02 + 1) << "side " << side;
        EXPECT_NEAR(level.highest, expected, expected * 0.02 + 1) << "side " << side;
    }

    TemporaryFolder folder;
    const fs::path tone = folder.path() / "tone.wav";
    std::unique_ptr<MixerSoundControl> control;

private:
    const fs::path output_ = folder.path() / "output.raw";
};

TEST_F(MixerOutput, ALoopedBufferSoundsAtItsVolumeAndBalanceUntilEverythingStops) {
    const std::int16_t buffer = control->LoadSound(tone.string());
    ASSERT_NE(buffer, 0);
    control->PlaySoundLooped(buffer);

    struct Step {
        std::int32_t volume, balance;
        double left, right;  // expected gains
    };
    const Step steps[] = {
        {0, 0, 1.0, 1.0},           {-769, 0, 0.4127, 0.4127},
        {-2500, 0, 0.0562, 0.0562}, {300, 0, 1.0, 1.0},  // nothing is louder than full
        {0, -2000, 1.0, 0.1},       {-769, 600, 0.4127 * 0.5012, 0.4127},
    };
    double fullLevel = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("volume " + std::to_string(step.volume) + ", balance " + std::to_string(step.balance));
        control->SetSoundVolume(buffer, step.volume);
        control->SetSoundOption(buffer, step.balance);
        const Stretch stretch = Listen(0.5);
        ExpectSteady(stretch, 0, step.left);
        ExpectSteady(stretch, 1, step.right);
        if (step.volume == 0 && step.balance == 0) fullLevel = LevelOf(stretch, 0).mean;
        if (step.volume == -769 && step.balance == 0) {
            EXPECT_NEAR(LevelOf(stretch, 0).mean / fullLevel, 0.41, 0.01);
        }
    }

    control->StopAllSounds();
    const Stretch silence = Listen(0.4);
    EXPECT_EQ(LevelOf(silence, 0).highest, 0);
    EXPECT_EQ(LevelOf(silence, 1).highest, 0);
}

TEST_F(MixerOutput, EachBufferIsStoppedAndMutedOnItsOwnAndBufferZeroIsNothing) {
    // Two buffers of one file, one on the left and one on the right.
    const std::int16_t left = control->LoadSound(tone.string());
    const std::int16_t right = control->LoadSound(tone.string());
    const std::int16_t unplayed = control->LoadSound(tone.string());
    ASSERT_NE(left, 0);
    EXPECT_NE(left, right);
    EXPECT_NE(right, unplayed);
    control->SetSoundOption(left, -10000);
    control->SetSoundOption(right, 10000);
    control->PlaySoundLooped(left);
    control->PlaySoundLooped(right);

    struct Step {
        const char* what;
        std::function<void()> act;
        double left, right;
    };
    const Step steps[] = {
        {"both play", [] {}, 1, 1},
        {"buffer 0 and a silent buffer are left alone",
         [&] {
             control->StopSound(0);
             control->StopSound(unplayed);
             control->MuteSound(0);
             control->SetSoundVolume(0, -2500);
         },
         1, 1},
        {"stopping one buffer leaves the other", [&] { control->StopSound(right); }, 1, 0},
        {"playing a sounding buffer again does not double it", [&] { control->PlaySoundLooped(left); }, 1, 0},
        {"a muted buffer is silent", [&] { control->MuteSound(left); }, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const Stretch stretch = Listen(0.5);
        ExpectSteady(stretch, 0, step.left);
        ExpectSteady(stretch, 1, step.right);
    }
}

TEST_F(MixerOutput, AFileThatCannotBeLoadedGivesBufferZeroAndIsToldOnce) {
    const fs::path garbled = folder.path() / "garbled.wav";
    std::ofstream(garbled) << "not a wave at all";
    const std::string missing = (folder.path() / "bubbles1.wav").string();

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(control->LoadSound(missing), 0);
    EXPECT_EQ(control->LoadSound(missing), 0);
    EXPECT_EQ(control->LoadSound(garbled.string()), 0);
    control->PlaySoundLooped(0);
    const std::string told = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(told.find(missing), std::string::npos) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    // A file that appears later is loaded then.
    fs::copy_file(tone, missing);
    EXPECT_NE(control->LoadSound(missing), 0);
}

TEST(OpenSoundControl, WithoutAnAudioDeviceTheSceneGetsASilentControlAndIsToldWhy) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    const std::unique_ptr<SoundControl> control = OpenSoundControl();
    const std::string told = ::testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");

    EXPECT_NE(dynamic_cast<SilentSoundControl*>(control.get()), nullptr);
    EXPECT_NE(told.find("no sound"), std::string::npos) << told;
}

}  // namespace
}  // namespace glimmer
