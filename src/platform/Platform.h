#pragma once

#include <string>
#include <vector>

namespace glimmer {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

// The operating-system services the screen saver relies on, kept narrow so that
// every caller can be tested against a fake.
class Platform {
public:
    virtual ~Platform() = default;

    // Size of the desktop right now, before the scene opens its display.
    virtual ScreenSize DesktopSize() = 0;
    // The display modes of the primary screen, in the system's order.
    virtual std::vector<DisplayMode> DisplayModes() = 0;
    // Bits per pixel of the desktop.
    virtual int DesktopDepth() = 0;

    // Mouse-cursor show count: +1 shows, -1 hides; the cursor is visible while the
    // count is 0 or more. Returns the new count.
    virtual int ShowCursor(bool show) = 0;

    // "A screen saver is running", kept for whoever asks (there is no system-wide flag on Linux).
    virtual void SetScreenSaverRunning(bool running) = 0;
    virtual bool ScreenSaverRunning() const = 0;

    // true: keep the display from blanking while the scene runs; false: let the desktop blank it.
    virtual void KeepDisplayAwake(bool keepAwake) = 0;

    // A modal message with an OK button, with the critical icon or an informative one.
    // Returns false when no display could show it (the text then went to standard error).
    virtual bool ShowMessage(const std::string& title, const std::string& text, bool critical) = 0;

    // Why no display can be reached, in one line for the user; empty when one can.
    virtual std::string WhyNoDisplay() = 0;

    // Whether a top-level window with exactly this title exists on the desktop.
    virtual bool TopLevelWindowExists(const std::string& title) = 0;

    // Whether another process of this same program runs for this user. From the first call
    // on, this process counts as running for the others until it ends; of two processes that
    // ask at the same moment, exactly one sees the other.
    virtual bool AnotherInstanceRuns() = 0;
};

}  // namespace glimmer
