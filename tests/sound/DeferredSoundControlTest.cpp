#include "sound/DeferredSoundControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/RecordingSoundControl.h"

namespace glimmer {
namespace {

using testing::RecordingSoundControl;
using Lines = std::vector<std::string>;

// A deferred control over a recording device on which "missing.wav" does not load, so that
// the device's buffer numbers fall behind the deferred control's own after that load.
class DeferredSoundControlTest : public ::testing::Test {
protected:
    // The device's calls; none before it is made.
    Lines DeviceCalls() const { return device ? device->Lines() : Lines{}; }

    RecordingSoundControl* device = nullptr;
    int opens = 0;
    DeferredSoundControl sound{[this] {
        auto made = std::make_unique<RecordingSoundControl>();
        made->unloadable = {"missing.wav"};
        device = made.get();
        ++opens;
        return made;
    }};
};

// The scene's start as it is asked before the first picture: a failed load whose buffer is
// still used, then the bubbles.
TEST_F(DeferredSoundControlTest, CallsBeforeOpenReachTheDeviceAtOpenInOrderWithItsBufferNumbers) {
    EXPECT_EQ(sound.LoadSound("missing.wav"), 1);
    sound.PlaySoundLooped(1);
    sound.SetSoundVolume(1, -500);
    EXPECT_EQ(sound.LoadSound("bubbles.wav"), 2);
    sound.PlaySoundLooped(2);
    sound.SetSoundVolume(2, -769);
    sound.SetSoundOption(2, 300);
    sound.MuteSound(2);
    sound.StopSound(1);
    sound.StopAllSounds();
    EXPECT_EQ(opens, 0) << "the device is made before Open";

    sound.Open();
    EXPECT_EQ(opens, 1);
    // The failed load's buffer reaches the device as 0, which it takes without effect.
    EXPECT_EQ(DeviceCalls(), (Lines{"LoadSound missing.wav = 0", "PlaySoundLooped 0", "SetSoundVolume 0 -500",
                                    "LoadSound bubbles.wav = 1", "PlaySoundLooped 1", "SetSoundVolume 1 -769",
                                    "SetSoundOption 1 300", "MuteSound 1", "StopSound 0", "StopAllSounds"}));
}

TEST_F(DeferredSoundControlTest, AfterOpenCallsGoStraightToTheDeviceAndOpeningAgainChangesNothing) {
    sound.LoadSound("missing.wav");
    sound.LoadSound("bubbles.wav");
    sound.Open();
    const std::size_t mark = device->calls.size();

    sound.StopSound(2);
    EXPECT_EQ(device->Lines(mark), Lines{"StopSound 1"}) << "not kept until some later moment";
    EXPECT_EQ(sound.LoadSound("bubbles.wav"), 3);
    EXPECT_EQ(sound.LoadSound("missing.wav"), 0) << "an open device's failure is told at once";
    sound.PlaySoundLooped(3);
    sound.SetSoundVolume(1, -100);
    EXPECT_EQ(device->Lines(mark), (Lines{"StopSound 1", "LoadSound bubbles.wav = 2", "LoadSound missing.wav = 0",
                                          "PlaySoundLooped 2", "SetSoundVolume 0 -100"}));

    RecordingSoundControl* const first = device;
    const std::size_t before = device->calls.size();
    sound.Open();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(device, first);
    EXPECT_EQ(device->calls.size(), before) << "the kept calls passed on again";
}

}  // namespace
}  // namespace glimmer
