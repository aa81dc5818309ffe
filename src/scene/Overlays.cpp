#include <array>
#include <ctime>
#include <string_view>

#include "scene/Form1.h"
#include "settings/SettingKeys.h"

namespace glimmer {

namespace {

constexpr std::uint32_t kYellow = Rgb(255, 255, 0);
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kBlue = Rgb(0, 0, 255);
constexpr const char* kFontName = "Arial";
constexpr int kPlainWeight = 1;
constexpr int kCalendarWeight = 30;

// Local date and time in the user's language, as strftime writes it.
std::string LocalText(const std::tm& when, const char* format) {
    std::array<char, 128> text{};
    return std::string(text.data(), std::strftime(text.data(), text.size(), format, &when));
}

struct Point {
    int x;
    int y;
};

// The four texts of the calendar, in drawing order, with their place for each corner.
struct CalendarText {
    std::string (*content)(const std::tm&);
    int size;
    std::uint32_t colour;
    std::array<Point, 4> atCorner;  // top left, bottom left, top right, bottom right
};
constexpr std::array<CalendarText, 4> kCalendarTexts{{
    {[](const std::tm& now) { return std::to_string(now.tm_mday); }, 46, kRed,
     {{{14, 36}, {14, 540}, {740, 36}, {740, 540}}}},
    {[](const std::tm& now) { return LocalText(now, "%A"); }, 12, kRed, {{{10, 30}, {10, 534}, {735, 30}, {735, 534}}}},
    {[](const std::tm& now) { return LocalText(now, "%X"); }, 14, kBlue, {{{9, 18}, {9, 522}, {735, 18}, {732, 522}}}},
    {[](const std::tm& now) { return LocalText(now, "%b"); }, 16, kRed, {{{27, 6}, {27, 510}, {752, 6}, {752, 510}}}},
}};

// Both notices stand for 30 seconds on the first runs; the store then remembers them.
constexpr std::int16_t kTuneNoticeEnds = 30;
constexpr std::int16_t kMonitorNoticeEnds = 60;
constexpr std::int16_t kNoticeTimerEnds = 1000;

void DrawNotice(DrawingControl& drawing, std::string_view heading, std::int16_t countdown, Sprite picture) {
    drawing.SetTextFont(kFontName, 16, kPlainWeight, false, false, false);
    drawing.DrawText(std::string(heading) + ": Please let them finish displaying or they will return", 151, 40,
                     kYellow);
    drawing.SetTextFont(kFontName, 16, kPlainWeight, false, false, false);
    drawing.DrawText("This graphic will disappear in: " + std::to_string(countdown) +
                         " seconds - This is the only time these will be displayed",
                     151, 55, kYellow);
    drawing.DrawSprite(picture);
}

}  // namespace

void Form1::DrawUserMessage() {
    services_.drawing.SetTextFont(kFontName, MessageFontSize, kPlainWeight, false, false, false);
    services_.drawing.DrawText(MessageText, 100, 1, kYellow);
}

void Form1::DrawCalendar() {
    DrawingControl& drawing = services_.drawing;
    drawing.DrawSprite(CalendarSprite);
    // Any other corner keeps the picture where it was placed and draws no texts.
    if (CalendarCorner < 0 || CalendarCorner > 3) return;
    for (const CalendarText& text : kCalendarTexts) {
        const Point at = text.atCorner[static_cast<std::size_t>(CalendarCorner)];
        drawing.SetTextFont(kFontName, text.size, kCalendarWeight, false, false, false);
        drawing.DrawText(text.content(services_.clock.LocalTime()), at.x, at.y, text.colour);
    }
}

void Form1::DrawTuneNotice() {
    DrawNotice(services_.drawing, "1 of 2 Messages", NoticeCountdown, TuneNoticeSprite);
}

void Form1::DrawMonitorNotice() {
    DrawNotice(services_.drawing, "2 of 2 Messages", NoticeCountdown, MonitorNoticeSprite);
}

void Form1::Timer3_Timer() {
    ++NoticeSeconds;
    if (!TuneNoticeSeen) {
        NoticeCountdown = static_cast<std::int16_t>(kTuneNoticeEnds - NoticeSeconds);
        if (NoticeSeconds == kTuneNoticeEnds) {
            TuneNoticeSeen = true;
            services_.store.WriteSetting(kApplication, "Artifact", "TuneSS", "True");
        }
    }
    if (TuneNoticeSeen && !MonitorNoticeSeen) {
        NoticeCountdown = static_cast<std::int16_t>(kMonitorNoticeEnds - NoticeSeconds);
        if (NoticeSeconds == kMonitorNoticeEnds) {
            MonitorNoticeSeen = true;
            services_.store.WriteSetting(kApplication, "Artifact", "RunMon", "True");
        }
    }
    if (NoticeSeconds == kNoticeTimerEnds) services_.loop.EnableTimer(Timer3, false);
}

}  // namespace glimmer
