#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glimmer {

// How an X11 screen-saver host (XScreenSaver, xsecurelock, MATE's screen saver) asks for the
// aquarium in a window of its own: the window comes from "-window-id N" / "--window-id N" (the
// XScreenSaver settings preview), or from the environment variable XSCREENSAVER_WINDOW with
// "-root" / "--root" or no argument at all (XScreenSaver writes it in hexadecimal, xsecurelock in
// decimal).
struct HostRequest {
    enum class Kind {
        NotHosted,  // the screen-saver command line ("/s", "/p", ...) decides
        Window,     // draw into `window`
        Refused,    // a host convention without a window id: `refusal` says why
    };
    Kind kind = Kind::NotHosted;
    std::uint32_t window = 0;
    std::string refusal;
};

// `arguments` without the program's name; `xscreensaverWindow` is XSCREENSAVER_WINDOW, or
// nullptr when it is not set.
HostRequest ReadHostRequest(const std::vector<std::string>& arguments, const char* xscreensaverWindow);

}  // namespace glimmer
