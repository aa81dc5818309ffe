/*
 * Tests the text and pictures laid over the scene: the calendar, the user's message and the two
 * first-run notices. Some tests load one overlay on its own with settings made by hand; others
 * store settings, load the whole form and run frame events. For the drawing checks, the recorded
 * calls are turned into short lines by Drawn and compared with lines built by Text, so fonts,
 * places, colours and order are checked together. The countdown test follows the notices and their
 * stored flags second by second for about a minute.
 */
#include <gtest/gtest.h>

#include "model/SettingsTable.h"
#include "scene/Overlays.h"
#include "scene/SceneSettings.h"
#include "settings/FirstRun.h"
#include "support/SceneFixture.h"

namespace glimmer {
namespace {

using std::chrono::hours;
using std::chrono::seconds;
using testing::RecordingDrawingControl;
using testing::SceneFixture;

constexpr std::uint32_t kYellow = Rgb(255, 255, 0);
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kBlue = Rgb(0, 0, 255);

// The recorded calls as short lines: "font Arial 46 30", "text 5 at 14,36 in 255", "sprite 7".
std::vector<std::string> Drawn(const RecordingDrawingControl& drawing) {
    std::vector<std::string> lines;
    for (const RecordingDrawingControl::Call& call : drawing.calls) {
        // What the numbers mean depends on the operation: for a text they are x, y and colour, for
        // a font the size comes first and four more values follow.
        const auto& n = call.numbers;
        if (call.operation == "SetTextFont") {
            // If any of the last three numbers is set, the line ends in "styled". No expected line
            // has that word, so a font that turns one of them on fails the comparison.
            lines.push_back("font " + call.text + " " + std::to_string(n[0]) + " " + std::to_string(n[1]) +
                            (n[2] || n[3] || n[4] ? " styled" : ""));
        } else if (call.operation == "DrawText") {
            lines.push_back("text " + call.text + " at " + std::to_string(n[0]) + "," + std::to_string(n[1]) + " in " +
                            std::to_string(n[2]));
        } else if (call.operation == "DrawSprite") {
            lines.push_back("sprite " + std::to_string(call.sprite));
        }
    }
    return lines;
}

// The fonts and texts of one frame event, pictures left out.
std::vector<std::string> TextsOfOneFrame(SceneFixture& scene, Form1& form) {
    // Clears what loading recorded, so the result covers a single event.
    scene.drawing.ClearCalls();
    form.FrameTick();
    std::vector<std::string> texts;
    // rfind with position 0 tests just the start of the line, so a message that has the word
    // sprite further on is kept.
    for (const std::string& line : Drawn(scene.drawing))
        if (line.rfind("sprite ", 0) != 0) texts.push_back(line);
    return texts;
}

// The settings of a calendar that is on, at the given corner.
SceneSettings CalendarSettings(std::int16_t corner) {
    SceneSettings settings;
    settings.calendarOn = 1;
    settings.calendarCorner = corner;
    return settings;
}

// The settings with the first-run notices' flags as given.
SceneSettings NoticeSettings(bool tuneSeen, bool monitorSeen) {
    SceneSettings settings;
    settings.tuneNoticeSeen = tuneSeen;
    settings.monitorNoticeSeen = monitorSeen;
    return settings;
}

// Builds the line that Drawn makes for a text call. The two formats have to be changed together,
// or the comparisons fail although the drawing is right.
std::string Text(const std::string& text, int x, int y, std::uint32_t colour) {
    return "text " + text + " at " + std::to_string(x) + "," + std::to_string(y) + " in " + std::to_string(colour);
}

struct CalendarCase {
    std::int16_t corner;
    std::array<std::array<int, 2>, 4> at;  // day, weekday, time, month
};

TEST(Calendar, DrawsThePictureAndTheDateAndTimeAtTheCornersPlaces) {
    // Corner 1 is corner 0 moved down by 504: the day goes from y 36 to 540. The right-hand
    // corners are no plain shift of the left ones, nor of each other: the time stands at x 735 in
    // corner 2 and at 732 in corner 3. That is why the places are listed one by one.
    const CalendarCase cases[] = {
        {0, {{{14, 36}, {10, 30}, {9, 18}, {27, 6}}}},
        {1, {{{14, 540}, {10, 534}, {9, 522}, {27, 510}}}},
        {2, {{{740, 36}, {735, 30}, {735, 18}, {752, 6}}}},
        {3, {{{740, 540}, {735, 534}, {732, 522}, {752, 510}}}},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(c.corner);
        SceneFixture scene;
        Calendar calendar;
        calendar.Load(CalendarSettings(c.corner), scene.drawing, std::string(SceneFixture::kInstallFolder));
        const Sprite picture = scene.PictureSprite("Calendar.bmp");
        // Tuesday 5 January 2027, 13:02:03: a one-digit day has no leading zero.
        scene.clock.Advance(hours(20 * 24) + seconds(3723));
        // The clock was moved on by 20 days and 3723 seconds. 3723 seconds are 1 hour, 2 minutes
        // and 3 seconds, which takes a start at 12:00:00 to the 13:02:03 expected below.
        calendar.Draw(scene.drawing, scene.clock);

        const auto& [day, weekday, time, month] = c.at;
        // The picture comes first so that the texts lie on it, and a font is set before each text,
        // since the four sizes differ.
        EXPECT_EQ(Drawn(scene.drawing), (std::vector<std::string>{
                                            "sprite " + std::to_string(picture),
                                            "font Arial 46 30",
                                            Text("5", day[0], day[1], kRed),
                                            "font Arial 12 30",
                                            Text("Tuesday", weekday[0], weekday[1], kRed),
                                            "font Arial 14 30",
                                            Text("13:02:03", time[0], time[1], kBlue),
                                            "font Arial 16 30",
                                            Text("Jan", month[0], month[1], kRed),
                                        }));
    }
}

TEST(Calendar, AnUnknownCornerDrawsOnlyThePictureAndAnOffCalendarNothing) {
    SceneFixture scene;
    Calendar calendar;
    // Corner 4 is one past the last corner that has places for the texts. The picture is still
    // drawn, but no font is set and no text is written.
    calendar.Load(CalendarSettings(4), scene.drawing, std::string(SceneFixture::kInstallFolder));
    const Sprite picture = scene.PictureSprite("Calendar.bmp");
    calendar.Draw(scene.drawing, scene.clock);
    EXPECT_EQ(Drawn(scene.drawing), (std::vector<std::string>{"sprite " + std::to_string(picture)}));

    SceneFixture off;
    off.WriteSetting("Settings", "Calendar", "0");
    off.WriteSetting("Settings", "CalPos", "0");
    off.WriteSetting("Settings", "ShowMsg", "0");
    off.WriteSetting("Artifact", "TuneSS", "True");
    off.WriteSetting("Artifact", "RunMon", "True");
    // The message is off and both notices count as seen, so a text in this frame could come from
    // the calendar alone. The divider of 0 makes the first event draw the scene; without that an
    // empty list would prove nothing.
    off.WriteSetting("Settings", "TunePC", "0");
    Form1& form = off.LoadSetUp();
    EXPECT_TRUE(TextsOfOneFrame(off, form).empty());
}

struct MessageCase {
    const char* show;
    const char* fontSize;
    const char* text;
    std::vector<std::string> drawn;
};

TEST(UserMessage, IsDrawnAsStoredOnlyWhenSwitchedOn) {
    // Of the values tried, 1 alone switches the message on: 2 draws nothing, just like 0. An empty
    // message that is on still sets its font and draws an empty text, and the size 32000 is passed
    // on uncut.
    const MessageCase cases[] = {
        {"1", "20", "Message Goes Here", {"font Arial 20 1", Text("Message Goes Here", 100, 1, kYellow)}},
        {"1", "32000", "", {"font Arial 32000 1", Text("", 100, 1, kYellow)}},
        {"0", "20", "Message Goes Here", {}},
        {"2", "20", "Message Goes Here", {}},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.show);
        SceneFixture scene;
        scene.WriteSetting("Settings", "ShowMsg", c.show);
        scene.WriteSetting("Settings", "FontSize", c.fontSize);
        scene.WriteSetting("Settings", "Message", c.text);
        // The calendar and both notices are silenced so that the texts of the frame are the
        // message's own.
        scene.WriteSetting("Settings", "Calendar", "0");
        scene.WriteSetting("Artifact", "TuneSS", "True");
        scene.WriteSetting("Artifact", "RunMon", "True");
        scene.WriteSetting("Settings", "TunePC", "0");
        Form1& form = scene.LoadSetUp();
        EXPECT_EQ(TextsOfOneFrame(scene, form), c.drawn);
    }
}

TEST(FirstRunNotices, ANoticeIsTwoYellowLinesAboveItsPicture) {
    SceneFixture scene;
    FirstRunNotices notices(scene.store);
    // With both flags unset, the first notice is the one due.
    notices.Load(NoticeSettings(false, false), scene.drawing, std::string(SceneFixture::kInstallFolder));
    const Sprite picture = scene.PictureSprite("TuneMsg.bmp");
    notices.Draw(scene.drawing);
    // No second has passed since the load, so the countdown reads 0 rather than 30. Both lines are
    // drawn before the picture, and the font is set again for the second line.
    EXPECT_EQ(Drawn(scene.drawing),
              (std::vector<std::string>{
                  "font Arial 16 1",
                  Text("1 of 2 Messages: Please let them finish displaying or they will return", 151, 40, kYellow),
                  "font Arial 16 1",
                  Text("This graphic will disappear in: 0 seconds - This is the only time these will be displayed", 151,
                       55, kYellow),
                  "sprite " + std::to_string(picture),
              }));
}

struct NoticeCase {
    const char* name;
    bool tuneSeen;
    bool monitorSeen;
    // What each second shows, from the load on: "1:29" is the first notice counting 29.
    std::function<std::string(int second)> shown;
    int tuneWrittenAt;     // second at which TuneSS becomes "True", -1 never
    int monitorWrittenAt;  // the same for RunMon
};

TEST(FirstRunNotices, CountDownAndAreRememberedOnlyWhenTheirTimeHasRunOut) {
    // Both notices go by one count of seconds that starts at the load: the first ends at 30 and
    // the second at 60. With both due, second 29 shows 1:1 and second 30 shows 2:30. If the first
    // was seen before, the second shows at once and reads 59 after one second, still ending at 60.
    const NoticeCase cases[] = {
        {"both due", false, false,
         [](int s) {
             if (s == 0) return std::string("1:0");
             if (s < 30) return "1:" + std::to_string(30 - s);
             if (s < 60) return "2:" + std::to_string(60 - s);
             return std::string("-");
         },
         30, 60},
        {"only the second due", true, false,
         [](int s) { return s == 0   ? std::string("2:0")
                            : s < 60 ? "2:" + std::to_string(60 - s)
                                     : "-"; }, -1, 60},
        {"only the first due", false, true,
         [](int s) { return s == 0   ? std::string("1:0")
                            : s < 30 ? "1:" + std::to_string(30 - s)
                                     : "-"; }, 30, -1},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture scene;
        // This has to come first: it sets both flags to 0, which would undo a True written below.
        // It also leaves SetReg at 2, so the load keeps what is stored.
        WriteFirstRunValues(scene.store);
        if (c.tuneSeen) scene.WriteSetting("Artifact", "TuneSS", "True");
        if (c.monitorSeen) scene.WriteSetting("Artifact", "RunMon", "True");
        // A divider above 40 never draws the scene: the notices are all a frame shows.
        scene.WriteSetting("Settings", "TunePC", "41");
        Form1& form = scene.Load();

        std::vector<std::string> shown, expected;
        // Goes on past second 60 to see that no notice comes back.
        for (int second = 0; second <= 62; ++second) {
            scene.drawing.recording = true;
            scene.drawing.ClearCalls();
            // The frame comes before the second is let pass, so round 0 shows the state right
            // after the load, with no second counted.
            form.FrameTick();
            const auto texts = scene.drawing.CallsOf("DrawText");
            if (texts.empty()) {
                shown.push_back("-");
            } else {
                // Ends the test on a wrong number, because texts[1] is read next.
                ASSERT_EQ(texts.size(), 2u);
                const std::string countdown =
                    texts[1].text.substr(std::string("This graphic will disappear in: ").size());
                // A first line starting "1 of 2" and a second line with "29 seconds" make "1:29":
                // the leading digit, then what stands before the next blank.
                shown.push_back(texts[0].text.substr(0, 1) + ":" + countdown.substr(0, countdown.find(' ')));
            }
            expected.push_back(c.shown(second));

            // A missing key reads as an empty text here, which matches neither "True" nor "0" and
            // so fails the checks.
            const auto flag = [&](const char* key) {
                return scene.store.ReadSetting(kApplication, "Artifact", key, "");
            };
            // A notice seen before keeps its flag; a due one is written once its time has run out.
            const auto written = [&](bool seen, int at) { return seen || (at >= 0 && second >= at) ? "True" : "0"; };
            // With both due, TuneSS stays "0" up to second 29 and is "True" from 30 on, while
            // RunMon stays "0" up to 59. A scene closed before that leaves the flag unset, so the
            // notice is due again at the next load.
            EXPECT_EQ(flag("TuneSS"), written(c.tuneSeen, c.tuneWrittenAt)) << "second " << second;
            EXPECT_EQ(flag("RunMon"), written(c.monitorSeen, c.monitorWrittenAt)) << "second " << second;

            // Recording is off while the time runs, so calls made during that second are not kept.
            scene.drawing.recording = false;
            scene.RunFor(seconds(1));
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(FirstRunNotices, TheNoticeTimerStopsCountingAtSecondOneThousand) {
    SceneFixture scene;
    FirstRunNotices notices(scene.store);
    // Both notices count as seen, yet the timer goes on counting: it does not depend on a notice
    // being shown.
    notices.Load(NoticeSettings(true, true), scene.drawing, std::string(SceneFixture::kInstallFolder));
    // The first 999 calls return true and the call for second 1000 returns false.
    for (int second = 1; second < 1000; ++second) ASSERT_TRUE(notices.SecondPassed()) << "second " << second;
    EXPECT_FALSE(notices.SecondPassed());
}

}  // namespace
}  // namespace glimmer
