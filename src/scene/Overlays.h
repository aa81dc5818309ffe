#pragma once

#include <cstdint>
#include <string>

#include "platform/Clock.h"
#include "scene/DrawingControl.h"
#include "scene/SceneSettings.h"
#include "settings/SettingsStore.h"

namespace glimmer {

// The user's line of text along the top of the scene.
class MessageLine {
public:
    // At load: ShowMsg (1 shows the line), Message and FontSize.
    void Load(const SceneSettings& settings);
    // Draws the line while it is switched on.
    void Draw(DrawingControl& drawing) const;

private:
    bool shown_ = false;
    std::string text_;
    std::int16_t fontSize_ = 0;
};

// The desk calendar: its picture with the day, the weekday, the running clock and the month, in
// a corner of the view (the screen's corner, whatever its shape).
class Calendar {
public:
    // At load: Calendar (1 shows it) and CalPos, the corner for its picture and texts. The
    // picture is loaded either way; a corner other than 0..3 leaves it where it was created.
    void Load(const SceneSettings& settings, DrawingControl& drawing, const std::string& installFolder);
    // Draws the calendar while it is switched on; at an unknown corner only its picture.
    void Draw(DrawingControl& drawing, const Clock& clock) const;

private:
    // Puts the picture at its corner of the view.
    void PlaceAtCorner(DrawingControl& drawing) const;

    bool shown_ = false;
    std::int16_t corner_ = 0;
    Sprite picture_ = 0;
};

// The two notices of the first runs ("1 of 2", about tuning the scene, then "2 of 2", about
// the monitor), each standing for 30 seconds over its picture with a countdown. The store
// remembers a notice (kTuneNoticeSeenSetting, kSettingsNoticeSeenSetting) only once its time has run out.
class FirstRunNotices {
public:
    explicit FirstRunNotices(SettingsStore& store) : store_(store) {}

    // At load: which notices were already shown in full. Only the pictures of the notices still
    // due are loaded, the second notice's first.
    void Load(const SceneSettings& settings, DrawingControl& drawing, const std::string& installFolder);

    // Draws the notice that is due, if any: the first one, then the second.
    void Draw(DrawingControl& drawing) const;

    // Counts one second of the notices' time; false on the second at which the counting ends.
    bool SecondPassed();

private:
    SettingsStore& store_;
    bool tuneSeen_ = false;
    bool monitorSeen_ = false;
    Sprite tunePicture_ = 0;
    Sprite monitorPicture_ = 0;
    std::int16_t seconds_ = 0;
    std::int16_t countdown_ = 0;
};

}  // namespace glimmer
