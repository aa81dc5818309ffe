#include "scene/Overlays.h"

#include <array>
#include <ctime>
#include <string_view>

#include "model/AssetNames.h"
#include "model/SettingsTable.h"
#include "scene/StillPicture.h"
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

// The calendar's corners: top left, bottom left, top right, bottom right.
constexpr int kCorners = 4;
constexpr bool KnownCorner(std::int16_t corner) { return corner >= 0 && corner < kCorners; }

// A place at a corner of the stage moved into the same corner of the view: as far in from
// the screen's edges as from the stage's.
Position InView(Position at, std::int16_t corner, ViewMargins margins) {
    const bool leftSide = corner < 2, top = corner % 2 == 0;
    return {at.x + (leftSide ? -margins.across : margins.across), at.y + (top ? -margins.down : margins.down)};
}

// The calendar's picture at each corner.
constexpr std::array<Position, kCorners> kCalendarAtCorner{{{5, 5}, {5, 510}, {730, 5}, {730, 510}}};

// The four texts of the calendar, in drawing order, with their place at each corner.
struct CalendarText {
    std::string (*content)(const std::tm&);
    int size;
    std::uint32_t colour;
    std::array<Position, kCorners> atCorner;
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

// A notice's picture stands below its two lines.
constexpr Position kNoticeAt{150, 70};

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

void MessageLine::Load(const SceneSettings& settings) {
    shown_ = settings.showMessage == 1;
    text_ = settings.message;
    fontSize_ = settings.messageFontSize;
}

void MessageLine::Draw(DrawingControl& drawing) const {
    if (!shown_) return;
    drawing.SetTextFont(kFontName, fontSize_, kPlainWeight, false, false, false);
    drawing.DrawText(text_, 100, 1, kYellow);
}

void Calendar::Load(const SceneSettings& settings, DrawingControl& drawing, const std::string& installFolder) {
    shown_ = settings.calendarOn == 1;
    corner_ = settings.calendarCorner;
    picture_ = LoadPicture(drawing, installFolder, kCalendarPicture, KeyModeTransparent);
    if (KnownCorner(corner_)) PlaceAtCorner(drawing);
}

void Calendar::PlaceAtCorner(DrawingControl& drawing) const {
    PlacePicture(drawing, picture_,
                 InView(kCalendarAtCorner[static_cast<std::size_t>(corner_)], corner_, drawing.Margins()));
}

void Calendar::Draw(DrawingControl& drawing, const Clock& clock) const {
    if (!shown_) return;
    // Any other corner keeps the picture where it was created and draws no texts. The view's
    // corners move when screens come, go or change their size.
    if (KnownCorner(corner_)) PlaceAtCorner(drawing);
    drawing.DrawSprite(picture_);
    if (!KnownCorner(corner_)) return;
    const ViewMargins margins = drawing.Margins();
    for (const CalendarText& text : kCalendarTexts) {
        const Position at = InView(text.atCorner[static_cast<std::size_t>(corner_)], corner_, margins);
        drawing.SetTextFont(kFontName, text.size, kCalendarWeight, false, false, false);
        drawing.DrawText(text.content(clock.LocalTime()), at.x, at.y, text.colour);
    }
}

void FirstRunNotices::Load(const SceneSettings& settings, DrawingControl& drawing, const std::string& installFolder) {
    tuneSeen_ = settings.tuneNoticeSeen;
    monitorSeen_ = settings.monitorNoticeSeen;
    const auto loadNotice = [&](std::string_view picture) {
        const Sprite sprite = LoadPicture(drawing, installFolder, picture, KeyModeOpaque);
        PlacePicture(drawing, sprite, kNoticeAt);
        return sprite;
    };
    if (!monitorSeen_) monitorPicture_ = loadNotice(kSettingsNoticePicture);
    if (!tuneSeen_) tunePicture_ = loadNotice(kTuneNoticePicture);
}

void FirstRunNotices::Draw(DrawingControl& drawing) const {
    if (!tuneSeen_)
        DrawNotice(drawing, "1 of 2 Messages", countdown_, tunePicture_);
    else if (!monitorSeen_)
        DrawNotice(drawing, "2 of 2 Messages", countdown_, monitorPicture_);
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
