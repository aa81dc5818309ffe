/*
 * Answers platform questions from public fields that a test may set beforehand, and keeps what the
 * code under test asked for so that the test can read it back.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace glimmer::testing {

// Platform services as plain state a test sets up and reads back.
class FakePlatform final : public Platform {
public:
    struct Message {
        std::string title;
        std::string text;
        bool critical;
    };

    ScreenSize DesktopSize() override { return desktopSize; }
    std::vector<DisplayMode> DisplayModes() override { return displayModes; }
    int DesktopDepth() override { return desktopDepth; }
    // Returns the count after the change, as the Windows call of that name does: from 0, hiding
    // gives -1 and showing again gives 0.
    int ShowCursor(bool show) override { return cursorCount += show ? 1 : -1; }
    void SetScreenSaverRunning(bool running) override { screenSaverRunning = running; }
    bool ScreenSaverRunning() const override { return screenSaverRunning; }
    void KeepDisplayAwake(bool keepAwake) override { keepDisplayAwake.push_back(keepAwake); }
    // The message is kept even when canShowMessages is false, so a test can see what was attempted
    // as well as the refusal.
    bool ShowMessage(const std::string& title, const std::string& text, bool critical) override {
        messages.push_back({title, text, critical});
        return canShowMessages;
    }
    std::string WhyNoDisplay() override { return noDisplay; }
    // The whole title must match, including case; part of a title does not count.
    bool TopLevelWindowExists(const std::string& title) override { return windowTitles.count(title) > 0; }
    bool AnotherInstanceRuns() override { return anotherInstanceRuns; }

    ScreenSize desktopSize{1920, 1080};
    // Independent of desktopSize and desktopDepth: a test that changes one must change the others
    // itself if they are to agree.
    std::vector<DisplayMode> displayModes{{1920, 1080, 32}};
    int desktopDepth = 32;
    int cursorCount = 0;
    bool screenSaverRunning = false;
    std::vector<bool> keepDisplayAwake;  // every policy handed down, in order
    std::vector<Message> messages;
    bool canShowMessages = true;
    std::string noDisplay;  // empty: a display can be reached
    std::set<std::string> windowTitles;
    bool anotherInstanceRuns = false;
};

}  // namespace glimmer::testing
