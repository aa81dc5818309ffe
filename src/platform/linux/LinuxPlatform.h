#pragma once

#include <functional>
#include <memory>

#include "platform/Platform.h"
#include "platform/linux/InstanceLock.h"

struct _XDisplay;  // Xlib's Display

namespace glimmer {

// The platform services on a Linux desktop: SDL for the screen, the cursor, blanking and
// message boxes; X11 for the window search; a lock under $XDG_RUNTIME_DIR for the instance test.
class LinuxPlatform final : public Platform {
public:
    LinuxPlatform();
    // Inside a screen-saver host's window the host owns the screen: display power, the
    // cursor, and any window of messages (which then go to standard error).
    void LeaveScreenToHost();
    // On a Wayland compositor the scene asks the compositor, through `keepAwake`, to keep the
    // monitor on; SDL is not asked.
    void KeepAwakeThrough(std::function<void(bool)> keepAwake) { compositorKeepAwake_ = std::move(keepAwake); }
    LinuxPlatform(const LinuxPlatform&) = delete;
    LinuxPlatform& operator=(const LinuxPlatform&) = delete;
    ~LinuxPlatform() override;

    ScreenSize DesktopSize() override;
    std::vector<DisplayMode> DisplayModes() override;
    int DesktopDepth() override;
    int ShowCursor(bool show) override;
    void SetScreenSaverRunning(bool running) override { screenSaverRunning_ = running; }
    bool ScreenSaverRunning() const override { return screenSaverRunning_; }
    void KeepDisplayAwake(bool keepAwake) override;
    bool ShowMessage(const std::string& title, const std::string& text, bool critical) override;
    std::string WhyNoDisplay() override;
    bool TopLevelWindowExists(const std::string& title) override;
    bool AnotherInstanceRuns() override;

private:
    struct DisplayCloser {
        void operator()(_XDisplay* display) const;
    };

    // Starts SDL's video on first use; false when no display can be reached.
    bool VideoReady();
    // The program's own connection to the X display, made on first use and kept: an X server
    // left without clients for a moment resets, and refuses the next one meanwhile. nullptr
    // while none can be made.
    _XDisplay* XDisplay();

    InstanceLock instances_;
    std::unique_ptr<_XDisplay, DisplayCloser> display_;
    bool videoStarted_ = false;
    bool videoFailed_ = false;
    int cursorCount_ = 0;
    bool screenSaverRunning_ = false;
    bool hosted_ = false;
    std::function<void(bool)> compositorKeepAwake_;
};

}  // namespace glimmer
