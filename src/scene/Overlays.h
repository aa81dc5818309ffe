#pragma once

#include <cstdint>
#include <string>

#include "platform/Clock.h"
#include "scene/DrawingControl.h"
#include "settings/SettingsStore.h"

namespace glimmer {

// The user's line of text along the top of the scene.
class MessageLine {
public:
    // At load: ShowMsg (1 shows the line), Message and FontSize.
    void Load(std::int16_t show, std::string text, std::int16_t fontSize);
    bool Shown() const { return show_ == 1; }
    void Draw(DrawingControl& drawing) const;

private:
    std::int16_t show_ = 0;
    std::string text_;
    std::int16_t fontSize_ = 0;
};

// The desk calendar: its picture with the day, the weekday, the running clock and the month.
class Calendar {
public:
    // At load: Calendar (1 shows it) and CalPos, the corner for its texts.
    void Load(std::int16_t on, std::int16_t corner);
    bool Shown() const { return on_ == 1; }
    void Draw(DrawingControl& drawing, Sprite picture, const Clock& clock) const;

private:
    std::int16_t on_ = 0;
    std::int16_t corner_ = 0;
};

// The two notices of the first runs ("1 of 2", about tuning the scene, then "2 of 2", about
// the monitor), each standing for 30 seconds over its picture with a countdown. The store
// remembers a notice ("TuneSS", "RunMon" of "Artifact") only once its time has run out.
class FirstRunNotices {
public:
    explicit FirstRunNotices(SettingsStore& store) : store_(store) {}

    // At load: which notices were already shown in full.
    void Load(bool tuneNoticeSeen, bool monitorNoticeSeen);
    bool TuneNoticeDue() const { return !tuneSeen_; }
    bool MonitorNoticeDue() const { return !monitorSeen_; }

    // Draws the notice that is due, if any: the first one, then the second.
    void Draw(DrawingControl& drawing, Sprite tunePicture, Sprite monitorPicture) const;

    // Counts one second of the notices' time; false on the second at which the counting ends.
    bool SecondPassed();

private:
    SettingsStore& store_;
    bool tuneSeen_ = false;
    bool monitorSeen_ = false;
    std::int16_t seconds_ = 0;
    std::int16_t countdown_ = 0;
};

}  // namespace glimmer
