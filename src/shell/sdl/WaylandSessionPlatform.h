#pragma once

#include <string>
#include <vector>

#include "display/wayland/WaylandConnection.h"
#include "platform/Platform.h"

namespace glimmer {

// The platform in a Wayland session: there is a display to show the scene on even where no X
// server runs, and while the scene is shown on the compositor (`compositor` set), it is the
// compositor that keeps the monitor on. Everything else is the platform's own.
class WaylandSessionPlatform final : public Platform {
public:
    explicit WaylandSessionPlatform(Platform& platform, WaylandConnection* compositor = nullptr)
        : platform_(platform), compositor_(compositor) {}

    std::string WhyNoDisplay() override { return {}; }
    void KeepDisplayAwake(bool keepAwake) override {
        if (compositor_)
            compositor_->KeepAwake(keepAwake);
        else
            platform_.KeepDisplayAwake(keepAwake);
    }

    ScreenSize DesktopSize() override { return platform_.DesktopSize(); }
    std::vector<DisplayMode> DisplayModes() override { return platform_.DisplayModes(); }
    int DesktopDepth() override { return platform_.DesktopDepth(); }
    int ShowCursor(bool show) override { return platform_.ShowCursor(show); }
    void SetScreenSaverRunning(bool running) override { platform_.SetScreenSaverRunning(running); }
    bool ScreenSaverRunning() const override { return platform_.ScreenSaverRunning(); }
    bool ShowMessage(const std::string& title, const std::string& text, bool critical) override {
        return platform_.ShowMessage(title, text, critical);
    }
    bool TopLevelWindowExists(const std::string& title) override { return platform_.TopLevelWindowExists(title); }
    bool AnotherInstanceRuns() override { return platform_.AnotherInstanceRuns(); }

private:
    Platform& platform_;
    WaylandConnection* compositor_;
};

}  // namespace glimmer
