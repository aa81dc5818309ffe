/*
 * Checks how ReadHostRequest sorts a command line and the value of XSCREENSAVER_WINDOW into a
 * window to draw in, a refusal, or a request that is not hosted. Both are passed as arguments, so
 * the test neither reads nor changes the real environment.
 */
#include "shell/HostRequest.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

using Kind = HostRequest::Kind;

// A null `xscreensaverWindow` means the variable is unset, which differs from set but empty.
// `window` is 0 in each case that names no window.
struct HostCase {
    std::vector<std::string> arguments;
    const char* xscreensaverWindow;
    Kind kind;
    std::uint32_t window;
};

TEST(HostRequest, TheHostsConventionsNameTheWindowAndEveryOtherCommandLineIsLeftToTheSelectors) {
    // An id on the command line wins over the environment. An empty variable counts as no host
    // when there are no arguments, but "--root" then has no window and is refused. 0x1ffffffff is
    // refused because it does not fit in 32 bits.
    const HostCase cases[] = {
        // XScreenSaver's settings preview, in decimal and hexadecimal.
        {{"-window-id", "4194305"}, nullptr, Kind::Window, 4194305},
        {{"--window-id", "0x400001"}, nullptr, Kind::Window, 0x400001},
        {{"--root", "--window-id", "0x400001"}, "0x1200007", Kind::Window, 0x400001},
        // XScreenSaver (hexadecimal) and xsecurelock (decimal) through the environment.
        {{"--root"}, "0x1200007", Kind::Window, 0x1200007},
        {{"-root"}, "18874375", Kind::Window, 18874375},
        {{}, "0x1200007", Kind::Window, 0x1200007},
        // Anything else is the screen-saver command line, whatever the environment says.
        {{}, nullptr, Kind::NotHosted, 0},
        {{}, "", Kind::NotHosted, 0},
        {{"/s"}, "0x1200007", Kind::NotHosted, 0},
        {{"/p", "123"}, nullptr, Kind::NotHosted, 0},
        {{"--root", "/s"}, "0x1200007", Kind::NotHosted, 0},
        {{"root"}, "0x1200007", Kind::NotHosted, 0},
        // What is not a window id is refused.
        {{"--root"}, nullptr, Kind::Refused, 0},
        {{"--root"}, "", Kind::Refused, 0},
        {{"--root"}, "window", Kind::Refused, 0},
        {{}, "x12", Kind::Refused, 0},
        {{"--window-id"}, nullptr, Kind::Refused, 0},
        {{"--window-id", "0"}, nullptr, Kind::Refused, 0},
        {{"--window-id", "-5"}, nullptr, Kind::Refused, 0},
        {{"--window-id", "0x1ffffffff"}, nullptr, Kind::Refused, 0},
        {{"--window-id", "12abc"}, nullptr, Kind::Refused, 0},
        {{"--window-id", "abc12"}, nullptr, Kind::Refused, 0},
    };
    for (const HostCase& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += argument + " ";
        // The null check is needed because a std::string must not be built from a null pointer.
        shown += "with XSCREENSAVER_WINDOW=" + std::string(c.xscreensaverWindow ? c.xscreensaverWindow : "(unset)");
        const HostRequest request = ReadHostRequest(c.arguments, c.xscreensaverWindow);
        EXPECT_EQ(request.kind, c.kind) << shown;
        EXPECT_EQ(request.window, c.window) << shown;
        // A refusal text must be there exactly when the kind is Refused.
        EXPECT_EQ(request.refusal.empty(), c.kind != Kind::Refused) << shown;
    }
}

}  // namespace
}  // namespace glimmer
