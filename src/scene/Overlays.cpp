#include "scene/Overlays.h"

#include <array>
#include <ctime>
#include <string_view>

#include "model/SettingsTable.h"
#include "settings/SettingReaders.h"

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
    {[](const std::tm& now) { return std::to_string(now.tm_mday); },
     46,
     kRed,
     {{{14, 36}, {14, 540}, {740, 36}, {740, 540}}}},
    {[](const std::tm& now) { return LocalText(now, "%A"); }, 12, kRed, {{{10, 30}, {10, 534}, {735, 30}, {735, 534}}}},
    {[](const std::tm& now) { return LocalText(now, "%X"); }, 14, kBlue, {{{9, 18}, {9, 522}, {735, 18}, {732, 522}}}},
    {[](const std::tm& now) { return LocalText(now, "%b"); }, 16, kRed, {{{27, 6}, {27, 510}, {752, 6}, {752, 510}}}},
}};

// Both notices stand for 30 seconds on the first runs; the store then remembers them.
constexpr std::int16_t kTuneNoticeEnds = 30;
constexpr std::int16_t kMonitorNoticeEnds = 60;
constexpr std::int16_t kNoticeCountingEnds = 1000;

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

void MessageLine::Load(std::int16_t show, std::string text, std::int16_t fontSize) {
    show_ = show;
    text_ = std::move(text);
    fontSize_ = fontSize;
}

void MessageLine::Draw(DrawingControl& drawing) const {
    drawing.SetTextFont(kFontName, fontSize_, kPlainWeight, false, false, false);
    drawing.DrawText(text_, 100, 1, kYellow);
}

void Calendar::Load(std::int16_t on, std::int16_t corner) {
    on_ = on;
    corner_ = corner;
}

void Calendar::Draw(DrawingControl& drawing, Sprite picture, const Clock& clock) const {
    drawing.DrawSprite(picture);
    // Any other corner keeps the picture where it was placed and draws no texts.
    if (corner_ < 0 || corner_ > 3) return;
    for (const CalendarText& text : kCalendarTexts) {
        const Point at = text.atCorner[static_cast<std::size_t>(corner_)];
        drawing.SetTextFont(kFontName, text.size, kCalendarWeight, false, false, false);
        drawing.DrawText(text.content(clock.LocalTime()), at.x, at.y, text.colour);
    }
}

void FirstRunNotices::Load(bool tuneNoticeSeen, bool monitorNoticeSeen) {
    tuneSeen_ = tuneNoticeSeen;
    monitorSeen_ = monitorNoticeSeen;
}

void FirstRunNotices::Draw(DrawingControl& drawing, Sprite tunePicture, Sprite monitorPicture) const {
    if (!tuneSeen_)
        DrawNotice(drawing, "1 of 2 Messages", countdown_, tunePicture);
    else if (!monitorSeen_)
        DrawNotice(drawing, "2 of 2 Messages", countdown_, monitorPicture);
}

bool FirstRunNotices::SecondPassed() {
    ++seconds_;
    if (!tuneSeen_) {
        countdown_ = static_cast<std::int16_t>(kTuneNoticeEnds - seconds_);
        if (seconds_ == kTuneNoticeEnds) {
            tuneSeen_ = true;
            WriteSetting(store_, kTuneNoticeSeenSetting, kSeen);
        }
    }
    if (tuneSeen_ && !monitorSeen_) {
        countdown_ = static_cast<std::int16_t>(kMonitorNoticeEnds - seconds_);
        if (seconds_ == kMonitorNoticeEnds) {
            monitorSeen_ = true;
            WriteSetting(store_, kSettingsNoticeSeenSetting, kSeen);
        }
    }
    return seconds_ != kNoticeCountingEnds;
}

}  // namespace glimmer
