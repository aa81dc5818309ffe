/*
 * Tests what loading the scene form does with the stored settings, the fish, the mouse, the cursor
 * and the display. A test fills the store of a SceneFixture, loads a form, then checks the form's
 * settings and school, or what the store and the platform saw. The order matters: values have to
 * be stored before the load, and SetReg decides whether they survive it, since a load that doesn't
 * find the number 2 there writes the first-run values over them. Two wrappers around the real
 * store, one noting writes and one counting reads, show how the load uses it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "model/SettingsTable.h"
#include "support/HeldLock.h"
#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using testing::SceneFixture;

// Keeps the order of writes while storing them in the real store.
class WriteOrder final : public SettingsStore {
public:
    // Keeps a reference to the inner store and does not own it, so that store has to outlive this
    // wrapper.
    explicit WriteOrder(SettingsStore& inner) : inner_(inner) {}
    std::string ReadSetting(std::string_view a, std::string_view s, std::string_view k,
                            std::string_view d) const override {
        return inner_.ReadSetting(a, s, k, d);
    }
    WriteFailure WriteSetting(std::string_view a, std::string_view s, std::string_view k, std::string_view v) override {
        // Noted before the write is passed on, so the entry is there even when the inner store
        // fails. The application name is left out, so the list can't tell two applications apart.
        writes.push_back(std::string(s) + "/" + std::string(k) + "=" + std::string(v));
        return inner_.WriteSetting(a, s, k, v);
    }
    std::vector<std::string> writes;

private:
    SettingsStore& inner_;
};

// Counts how often the scene reads the store: key by key, or all at once.
class ReadCount final : public SettingsStore {
public:
    explicit ReadCount(SettingsStore& inner) : inner_(inner) {}
    std::string ReadSetting(std::string_view a, std::string_view s, std::string_view k,
                            std::string_view d) const override {
        ++keyReads;
        return inner_.ReadSetting(a, s, k, d);
    }
    WriteFailure WriteSetting(std::string_view a, std::string_view s, std::string_view k, std::string_view v) override {
        return inner_.WriteSetting(a, s, k, v);
    }
    // Hands out the inner store's snapshot, so a key read from it bypasses this wrapper and adds
    // nothing to keyReads. A load that takes one snapshot counts as one whole read, however many
    // keys it looks up.
    std::unique_ptr<const SettingsReader> Snapshot(std::string_view application) const override {
        ++wholeReads;
        return inner_.Snapshot(application);
    }
    // Both counters are mutable because the reading methods that raise them are const.
    mutable int keyReads = 0;
    mutable int wholeReads = 0;

private:
    SettingsStore& inner_;
};

TEST(FormLoad, ReadsTheSettingsOnceAndOnceMoreAfterWritingTheFirstRunValues) {
    for (const bool setUp : {true, false}) {
        SCOPED_TRACE(setUp ? "set up" : "first run");
        SceneFixture scene;
        scene.WriteSetting("Settings", "SetReg", setUp ? "2" : "1");
        // A marker value: it differs from the first-run value 4, so the setting checked at the end
        // tells whether the store was overwritten.
        scene.WriteSetting("Settings", "MouseSen", "9");
        ReadCount count(scene.store);
        // Built by hand so that the load goes through the counting wrapper instead of straight to
        // scene.store.
        SceneAssembly assembly(scene.drawing, scene.sound, count, scene.platform, scene.clock, scene.random,
                               "/opt/glimmerdeep/");
        const std::unique_ptr<Form1> form = assembly.LoadForm();
        EXPECT_EQ(count.keyReads, 0);
        // A set-up store is read once. A first run reads once to find that SetReg is not 2, writes
        // its values, and reads again to pick them up, which makes 2.
        EXPECT_EQ(count.wholeReads, setUp ? 1 : 2);
        EXPECT_EQ(form->Settings().mouseSensitivity, setUp ? 9 : 4);
    }
}

TEST(FormLoad, AFirstRunWritesEveryFirstRunValueInOrderAndThenUsesThem) {
    SceneFixture scene;
    WriteOrder order(scene.store);
    SceneAssembly assembly(scene.drawing, scene.sound, order, scene.platform, scene.clock, scene.random,
                           "/opt/glimmerdeep/");
    const std::unique_ptr<Form1> loaded = assembly.LoadForm();
    const Form1& form = *loaded;

    // The whole list is compared, so a missing, extra or moved write fails. SetReg=2 has to stay
    // last: if writing stopped earlier, the next load would still find no 2 there and write the
    // values again instead of keeping a half-filled store.
    EXPECT_EQ(order.writes, (std::vector<std::string>{
                                "Artifact/RunMon=0",
                                "Artifact/TuneSS=0",
                                "Fish/FishFrq1=32",
                                "Fish/FishFrq2=25",
                                "Fish/FishFrq3=29",
                                "Fish/FishFrq4=33",
                                "Fish/FishFrq5=34",
                                "Fish/FishFrq6=26",
                                "Fish/FishFrq7=44",
                                "Fish/FishFrq8=25",
                                "Fish/FishFrq9=25",
                                "Fish/FishSpd1=2",
                                "Fish/FishSpd2=1",
                                "Fish/FishSpd3=1",
                                "Fish/FishSpd4=1",
                                "Fish/FishSpd5=1",
                                "Fish/FishSpd6=1",
                                "Fish/FishSpd7=2",
                                "Fish/FishSpd8=1",
                                "Fish/FishSpd9=2",
                                "Settings/Bubbles=1",
                                "Settings/Calendar=0",
                                "Settings/CalPos=0",
                                "Settings/FontSize=20",
                                "Settings/Message=Message Goes Here",
                                "Settings/MouseSen=4",
                                "Settings/PwrSave=0",
                                "Settings/ShowMsg=0",
                                "Settings/Sound=1",
                                "Settings/SoundOff=0",
                                "Settings/TunePC=6",
                                "Settings/Volume=-769",
                                "Settings/Force16=0",
                                "Settings/SetReg=2",
                            }));

    const SceneSettings& settings = form.Settings();
    EXPECT_EQ(settings.mouseSensitivity, 4);
    EXPECT_EQ(settings.soundVolume, -769);
    EXPECT_EQ(settings.soundOn, 1);
    // SoundOff is stored as 0 but held as the word Never, so this field is text and not a number.
    EXPECT_EQ(settings.soundOffAfter, "Never");
    EXPECT_EQ(settings.calendarOn, 0);
    EXPECT_EQ(settings.showMessage, 0);
    EXPECT_EQ(settings.message, "Message Goes Here");
    EXPECT_EQ(settings.messageFontSize, 20);
    EXPECT_EQ(settings.frameDivider, 6);
    EXPECT_EQ(settings.force16Bits, 0);
    const std::int16_t speeds[] = {2, 1, 1, 1, 1, 1, 2, 1, 2};
    const std::int16_t waits[] = {32, 25, 29, 33, 34, 26, 44, 25, 25};
    // The delay follows from the speed: speed 1 gives 50 and speed 2 gives 40, so fish 1, 7 and 9
    // have the shorter delay.
    const std::int16_t delays[] = {40, 50, 50, 50, 50, 50, 40, 50, 40};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(form.Fish().Speed(k), speeds[k - 1]) << "fish " << k;
        EXPECT_EQ(form.Fish().Wait(k), waits[k - 1]) << "fish " << k;
        EXPECT_EQ(form.Fish().FrameDelay(k), delays[k - 1]) << "fish " << k;
    }
    EXPECT_NE(scene.PictureSprite("water.bmp"), 0);  // from the installation folder
    EXPECT_FALSE(form.Exit().MouseArmed());
    // The first frame event is still to come: it starts the running seconds again, so fish 8,
    // staged for second 6, waits on.
    for (int second = 1; second <= 5; ++second) loaded->CountRunningSecond();
    // Five seconds are counted already. Without the restart here the next count would be the sixth
    // and let fish 8 in; with it the next count is the first.
    loaded->FrameTick();
    loaded->CountRunningSecond();
    EXPECT_TRUE(form.Fish().State(8).Waiting);
}

// Another program holding the settings lock at the first run: nothing can be written, yet the
// scene runs with the first-run values (not the reader's "1" for every key), and the first-run
// writer waits for the lock once, not once for each of its keys.
TEST(FormLoad, AFirstRunThatCannotWriteStillUsesTheFirstRunValues) {
    SceneFixture scene;
    // Taken before the load so that the store finds the lock held, and declared after the scene so
    // that it is destroyed first.
    testing::HeldLock held(scene.store.FileOf(kApplication));
    const auto start = std::chrono::steady_clock::now();
    const Form1& form = scene.Load();
    // The store waits a second for the lock; one wait for each of the 34 keys would be 34 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // With no file there after the load, none of the values got through, so those checked below
    // can't have come from the store.
    EXPECT_FALSE(std::filesystem::exists(scene.store.FileOf(kApplication)));

    const SceneSettings& settings = form.Settings();
    EXPECT_EQ(settings.calendarOn, 0);
    EXPECT_EQ(settings.showMessage, 0);
    EXPECT_EQ(settings.message, "Message Goes Here");
    EXPECT_EQ(settings.messageFontSize, 20);
    EXPECT_EQ(settings.mouseSensitivity, 4);
    EXPECT_EQ(settings.soundVolume, -769);
    EXPECT_EQ(settings.soundOffAfter, "Never");
    EXPECT_EQ(settings.frameDivider, 6);
    // Of the nine first-run waits, 44 belongs to fish 7 alone, so a mix-up between fish would show
    // here too.
    EXPECT_EQ(form.Fish().Wait(7), 44);
    EXPECT_FALSE(settings.tuneNoticeSeen);
}

// One row holds what is stored before the load and what to check after it. The check gets the
// scene as well as the form, because some rows also look at what the store holds afterwards.
struct StoredCase {
    const char* name;
    std::vector<std::array<const char*, 3>> stored;  // section, key, value
    std::function<void(const Form1&, const SceneFixture&)> check;
};

TEST(FormLoad, StoredValuesAreReadAsTheirKeysSay) {
    const StoredCase cases[] = {
        {"SetReg 2 without Volume gives the reader default 1",
         {{"Settings", "SetReg", "2"}},
         [](const Form1& form, const SceneFixture&) { EXPECT_EQ(form.Settings().soundVolume, 1); }},
        {"SetReg 1 overwrites everything",
         {{"Settings", "SetReg", "1"}, {"Settings", "MouseSen", "9"}, {"Fish", "FishSpd3", "4"}},
         [](const Form1& form, const SceneFixture& scene) {
             // The load wrote over both stored values: the sensitivity went from 9 to 4 and the
             // speed from 4 to 1. The store itself now holds the new sensitivity too.
             EXPECT_EQ(form.Settings().mouseSensitivity, 4);
             EXPECT_EQ(form.Fish().Speed(3), 1);
             EXPECT_EQ(scene.store.ReadSetting(kApplication, "Settings", "MouseSen", ""), "4");
         }},
        {"a wait written as Fishfrq5 is read as FishFrq5",
         {{"Settings", "SetReg", "2"}, {"fish", "Fishfrq5", "47"}},
         [](const Form1& form, const SceneFixture&) { EXPECT_EQ(form.Fish().Wait(5), 47); }},
        {"SoundOff 0 becomes Never, 0.0 too",
         {{"Settings", "SetReg", "2"}, {"Settings", "SoundOff", "0.0"}},
         [](const Form1& form, const SceneFixture&) { EXPECT_EQ(form.Settings().soundOffAfter, "Never"); }},
        {"SoundOff 5 stays as stored",
         {{"Settings", "SetReg", "2"}, {"Settings", "SoundOff", "5"}},
         [](const Form1& form, const SceneFixture&) { EXPECT_EQ(form.Settings().soundOffAfter, "5"); }},
        {"speeds outside 1..4 move that far and animate at 50",
         {{"Settings", "SetReg", "2"},
          {"Fish", "FishSpd1", "7"},
          {"Fish", "FishSpd2", "0"},
          {"Fish", "FishSpd3", "3"},
          {"Fish", "FishSpd4", "4"}},
         [](const Form1& form, const SceneFixture&) {
             // The speed is kept as stored and just the delay falls back. Speeds 1 to 4 give 50,
             // 40, 30 and 20, ten less a step; 7 and 0 lie outside that range and get 50.
             EXPECT_EQ(form.Fish().Speed(1), 7);
             EXPECT_EQ(form.Fish().FrameDelay(1), 50);
             EXPECT_EQ(form.Fish().FrameDelay(2), 50);
             EXPECT_EQ(form.Fish().FrameDelay(3), 30);
             EXPECT_EQ(form.Fish().FrameDelay(4), 20);
         }},
        {"text that is no number gives the first-run value and stays stored",
         {{"Settings", "SetReg", "2"},
          {"Settings", "FontSize", "big"},
          {"Settings", "Volume", "40000"},
          {"Fish", "FishFrq2", "soon"}},
         [](const Form1& form, const SceneFixture& scene) {
             EXPECT_EQ(form.Settings().messageFontSize, 20);
             // 40000 is a number, but it is above 32767, the top of a signed 16-bit value, and it
             // gets the first-run value just as the words do.
             EXPECT_EQ(form.Settings().soundVolume, -769);
             EXPECT_EQ(form.Fish().Wait(2), 25);
             // The replacement is used in memory; the stored text is left as it was.
             EXPECT_EQ(scene.store.ReadSetting(kApplication, "Settings", "FontSize", ""), "big");
         }},
        {"numbers round halves to even",
         {{"Settings", "SetReg", "2.4"}, {"Settings", "TunePC", "2.5"}, {"Settings", "MouseSen", "3.5"}},
         [](const Form1& form, const SceneFixture&) {
             // 2.5 goes down to 2 and 3.5 goes up to 4, each to its even neighbour; rounding
             // halves up would give 3 for the first. SetReg 2.4 rounds to 2, so the load keeps the
             // stored values.
             EXPECT_EQ(form.Settings().frameDivider, 2);
             EXPECT_EQ(form.Settings().mouseSensitivity, 4);
         }},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture scene;
        // Stored before Load and in a scene of its own, so no row sees the values of another.
        for (const auto& [section, key, value] : c.stored) scene.WriteSetting(section, key, value);
        c.check(scene.Load(), scene);
    }
}

TEST(FormLoad, OnlyTheNumber2InSetRegKeepsTheStoredSettings) {
    // SetReg is compared as a number, not as text: 2.0 and a 2 between blanks count as 2, while a
    // word and an empty text do not.
    const struct {
        const char* setReg;
        bool firstRunValuesWritten;
    } cases[] = {{"reset", true}, {"", true}, {"1", true}, {"2.0", false}, {" 2 ", false}, {"2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("SetReg=\"") + c.setReg + '"');
        SceneFixture scene;
        scene.WriteSetting("Settings", "SetReg", c.setReg);
        scene.WriteSetting("Settings", "MouseSen", "9");
        const Form1& form = scene.Load();
        EXPECT_EQ(form.Settings().mouseSensitivity, c.firstRunValuesWritten ? 4 : 9);
        // The fallback text would show up if the key were gone. When the settings are kept, SetReg
        // has to come back exactly as stored, blanks and decimals included, so the load must not
        // tidy it up.
        EXPECT_EQ(scene.store.ReadSetting(kApplication, "Settings", "SetReg", "missing"),
                  c.firstRunValuesWritten ? "2" : c.setReg);
    }
}

TEST(FormLoad, FishOneAloneSwimsAtTheStartAndTheRightHandFishCountFromTheRightEdge) {
    SceneFixture scene;
    const Form1& form = scene.Load();
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(form.Fish().State(k).Waiting, k != 1) << "fish " << k;
        EXPECT_EQ(form.Fish().State(k).WaitSeconds, 0);
        // These four start with a StepX of 800 and the other five with 0, whether or not they are
        // waiting.
        const bool fromTheRight = k == 3 || k == 6 || k == 7 || k == 8;
        EXPECT_EQ(form.Fish().State(k).StepX, fromTheRight ? 800 : 0) << "fish " << k;
    }
    // The mode of fish 8 and 9 is set to 1 by the load, while both are still waiting to be let in.
    EXPECT_EQ(form.Fish().State(8).Mode, 1);
    EXPECT_EQ(form.Fish().State(9).Mode, 1);
}

TEST(FormLoad, HidesTheCursorAndHandsThePowerSettingToTheDesktop) {
    for (const char* pwrSave : {"0", "1", "-1"}) {
        SceneFixture scene;
        // Needed so that PwrSave survives the load; a first run would write 0 over it and the
        // three cases would look the same.
        scene.WriteSetting("Settings", "SetReg", "2");
        scene.WriteSetting("Settings", "PwrSave", pwrSave);
        scene.Load();
        EXPECT_EQ(scene.platform.cursorCount, -1);
        // Ends the test here if nothing was handed over, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(scene.platform.keepDisplayAwake.empty());
        // 0 means off, while 1 and -1 both count as on.
        EXPECT_EQ(scene.platform.keepDisplayAwake.back(), std::string(pwrSave) != "0") << pwrSave;
    }
}

// The power setting reaches the desktop from the form's load, once a load, and not before.
TEST(FormLoad, ThePowerSettingReachesTheDesktopOnlyOnceTheFormLoads) {
    SceneFixture scene;
    scene.WriteSetting("Settings", "SetReg", "2");
    scene.WriteSetting("Settings", "PwrSave", "1");
    // Built directly, because the constructor and Form_Load have to be told apart: the list must
    // still be empty between the two.
    Form1 form({scene.drawing, scene.sound, scene.store, scene.platform, scene.clock, scene.random, scene.loop,
                "/opt/glimmerdeep/"});
    EXPECT_TRUE(scene.platform.keepDisplayAwake.empty());
    form.Form_Load();
    for (const char* pwrSave : {"0", "5"}) {
        scene.WriteSetting("Settings", "PwrSave", pwrSave);
        scene.Load();
    }
    // One entry a load, in order: 1 gives true, 0 gives false and 5 gives true. The forms share
    // the scene's platform, so their entries collect in one list.
    EXPECT_EQ(scene.platform.keepDisplayAwake, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace glimmer
