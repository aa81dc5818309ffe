/*
 * Checks when the bubble sound is loaded, played, muted and stopped, by comparing the calls a
 * recording sound control received with expected lines. Most tests write settings to the store,
 * load a scene through LoadWith, then press keys or let RunFor move the manual clock. SoundStart
 * builds the lines one start should leave, and RunWatchingStops notes the second at which each
 * stop arrives. Where only later calls matter, a test takes the size of the call list as a mark
 * first and reads from there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "model/SettingsTable.h"
#include "sound/SoundSchedule.h"
#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using std::chrono::seconds;
using testing::RecordingSoundControl;
using testing::SceneFixture;

// The scene's install folder followed by the file name. It is compared as text, so it must match
// SceneFixture::kInstallFolder to the letter.
constexpr const char* kBubbleSound = "/opt/glimmerdeep/bubbles1.wav";

constexpr std::int16_t kKeyS = 83;
constexpr std::int16_t kKeyQ = 81;

// A scene whose store holds the first-run values with `settings` (section "Settings")
// written over them. Only the timers matter to the sound: the scene is not drawn, so that
// minutes of it pass quickly.
Form1& LoadWith(SceneFixture& scene, const std::vector<std::pair<const char*, const char*>>& settings) {
    // The order matters: the caller's values go in last, so that they replace the first-run value
    // of the same key.
    for (const SettingKey& entry : FirstRunValues()) scene.WriteSetting(entry.section, entry.key, entry.firstRunValue);
    for (const auto& [key, value] : settings) scene.WriteSetting("Settings", key, value);
    // Switched off before Load, so that the drawing calls of the load steps are not kept either.
    scene.drawing.recording = false;
    Form1& form = scene.Load();
    scene.loop.SetFrameEvent(0, nullptr);
    return form;
}

// What one sound start calls when the previous buffer is `previous`, the load returns
// `buffer`, and the store says `sound`.
std::vector<std::string> SoundStart(int previous, int buffer, const std::string& sound, int volume) {
    // The old buffer is stopped before the new load. After that "1" plays, "0" mutes, and other
    // text adds nothing, so SoundStart(1, 2, "0", -1200) ends with "MuteSound 2" and the volume
    // goes unused.
    const std::string b = std::to_string(buffer);
    std::vector<std::string> calls{"StopSound " + std::to_string(previous),
                                   "LoadSound " + std::string(kBubbleSound) + " = " + b};
    if (sound == "1") {
        calls.push_back("PlaySoundLooped " + b);
        calls.push_back("SetSoundVolume " + b + " " + std::to_string(volume));
        calls.push_back("SetSoundOption " + b + " 0");
    } else if (sound == "0") {
        calls.push_back("MuteSound " + b);
    }
    return calls;
}

TEST(SoundSchedule, TheFirstRunPlaysTheBubblesLoopedAtTheirFirstRunVolume) {
    SceneFixture scene;
    scene.drawing.recording = false;
    scene.Load();
    // The previous buffer is 0 because nothing was loaded before the first start.
    EXPECT_EQ(scene.sound.Lines(), SoundStart(0, 1, "1", -769));
}

TEST(SoundSchedule, EveryStartLoadsAfreshAndFollowsTheSoundSettingOfThatMoment) {
    struct Case {
        const char* soundAtLoad;
        const char* soundAtRestart;  // written to the store while the scene runs
    };
    // "2" is neither on nor off: the file is loaded, but no play or mute call follows. The last
    // two pairs switch the sound on and off between the starts.
    const Case cases[] = {{"1", "1"}, {"0", "0"}, {"2", "2"}, {"0", "1"}, {"1", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Sound ") + c.soundAtLoad + " then " + c.soundAtRestart);
        SceneFixture scene;
        Form1& form = LoadWith(scene, {{"Sound", c.soundAtLoad}, {"Volume", "-1200"}});
        EXPECT_EQ(scene.sound.Lines(), SoundStart(0, 1, c.soundAtLoad, -1200));

        // Only the store is changed and the form is not told, so the restart passes only if it
        // reads the setting again.
        scene.WriteSetting("Settings", "Sound", c.soundAtRestart);
        const std::size_t mark = scene.sound.calls.size();
        form.KeyPressed(kKeyS);
        // The restart stops buffer 1 from the first start, and the recorder gives the second
        // successful load number 2.
        EXPECT_EQ(scene.sound.Lines(mark), SoundStart(1, 2, c.soundAtRestart, -1200));
        EXPECT_EQ(form.Sound().BubblesBuffer(), 2);
    }
}

// When the stop-after timers stop the sound, in seconds of the form's life.
struct Stops {
    std::vector<int> allSounds;     // StopAllSounds
    std::vector<int> bubbleBuffer;  // StopSound with the buffer of the first start
};

// Runs the scene one second at a time and books each stop under the second in which it came.
// RunFor also fires what is due exactly at its end, so a tick at 60 s is booked as 60, not 61.
Stops RunWatchingStops(SceneFixture& scene, int totalSeconds) {
    Stops stops;
    for (int second = 1; second <= totalSeconds; ++second) {
        const std::size_t mark = scene.sound.calls.size();
        scene.RunFor(seconds(1));
        for (std::size_t i = mark; i < scene.sound.calls.size(); ++i) {
            const RecordingSoundControl::Call& call = scene.sound.calls[i];
            if (call.operation == "StopAllSounds") stops.allSounds.push_back(second);
            if (call.operation == "StopSound" && call.buffer == 1) stops.bubbleBuffer.push_back(second);
        }
    }
    return stops;
}

// Both ends are included: EverySecond(300, 480) gives 181 entries.
std::vector<int> EverySecond(int from, int to) {
    std::vector<int> seconds;
    for (int s = from; s <= to; ++s) seconds.push_back(s);
    return seconds;
}

TEST(SoundSchedule, TheStopAfterChoiceStopsAllSoundsEverySecondFromItsLimitAndTheBufferOnceAtItsMinute) {
    // The run ends a minute after the latest StopSound in the table, 7 * 60 = 420 of 480 seconds,
    // so a repeat at the next minute would show up.
    constexpr int kRunSeconds = 8 * 60;
    struct Case {
        const char* soundOff;
        int firstSecond;  // of StopAllSounds; 0: never
        int minute;       // of StopSound; 0: never
    };
    const Case cases[] = {
        {"5", 300, 5},  {"1", 60, 1}, {"5.0", 300, 5}, {"0", 0, 0},  // never
        {"7", 1, 7},                                                 // not offered by the dialog: stopped at once
        {"soon", 1, 0},                                              // no number at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("SoundOff ") + c.soundOff);
        SceneFixture scene;
        LoadWith(scene, {{"SoundOff", c.soundOff}});
        const Stops stops = RunWatchingStops(scene, kRunSeconds);
        // The whole list is compared, so a second without its stop fails as surely as a stop that
        // comes too early.
        EXPECT_EQ(stops.allSounds, c.firstSecond ? EverySecond(c.firstSecond, kRunSeconds) : std::vector<int>{});
        EXPECT_EQ(stops.bubbleBuffer, c.minute ? std::vector<int>{c.minute * 60} : std::vector<int>{});
    }
}

TEST(SoundSchedule, ARestartAfterTheLimitIsStoppedAgainWithinASecond) {
    SceneFixture scene;
    Form1& form = LoadWith(scene, {{"SoundOff", "5"}});
    // Six minutes is past the limit of 300 seconds, so the sound is already being stopped each
    // second when S is pressed.
    scene.RunFor(seconds(6 * 60));

    const std::size_t mark = scene.sound.calls.size();
    form.KeyPressed(kKeyS);
    scene.RunFor(seconds(1));
    std::vector<std::string> expected = SoundStart(1, 2, "1", -769);
    expected.push_back("StopAllSounds");
    EXPECT_EQ(scene.sound.Lines(mark), expected);
}

TEST(SoundSchedule, QThenSPlaysAgainAtTheStoredVolume) {
    SceneFixture scene;
    Form1& form = LoadWith(scene, {{"Volume", "-1200"}});
    const std::size_t mark = scene.sound.calls.size();
    form.KeyPressed(kKeyQ);
    form.KeyPressed(kKeyS);
    // Q stops all sounds without a new load, so buffer 1 is still the previous one when S starts
    // again, and the start's own "StopSound 1" is expected after "StopAllSounds".
    std::vector<std::string> expected{"StopAllSounds"};
    for (const std::string& call : SoundStart(1, 2, "1", -1200)) expected.push_back(call);
    EXPECT_EQ(scene.sound.Lines(mark), expected);
}

TEST(SoundSchedule, TheMinuteCountRestsAtItsTopAndStopsTheBufferOnlyOnce) {
    SceneFixture scene;
    // No form is loaded here: the schedule is driven directly, so the recorder hears from it alone
    // and its first load gets buffer 1.
    SoundSchedule schedule(scene.sound, scene.store);
    SceneSettings settings;
    settings.soundVolume = -769;
    settings.soundOffAfter = "32767";
    schedule.Load(settings, std::string(SceneFixture::kInstallFolder));
    schedule.Start(1);
    const std::size_t mark = scene.sound.calls.size();
    // A count that ran over would come to minute 32767 again after 65536 minutes.
    for (int minute = 1; minute <= 32767 + 65536; ++minute) schedule.MinutePassed();
    EXPECT_EQ(scene.sound.Lines(mark), std::vector<std::string>{"StopSound 1"});
}

}  // namespace
}  // namespace glimmer
