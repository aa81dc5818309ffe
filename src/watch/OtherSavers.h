#pragma once

#include <string>

struct _XDisplay;

namespace glimmer {

class SessionBus;

// The screen saver that already runs in this session, in words for the user ("XScreenSaver"),
// or an empty text: XScreenSaver's daemon (a window of the X display with the property
// _SCREENSAVER_VERSION) or MATE's screen saver (org.mate.ScreenSaver on the session bus). The
// desktops' own services, which also own org.freedesktop.ScreenSaver, are no such saver.
// `display` and `bus` may be nullptr.
std::string OtherScreenSaver(_XDisplay* display, const SessionBus* bus);

// The name of the watcher's lock for this user's session on a display: by WAYLAND_DISPLAY where
// it is set, else by DISPLAY without its screen number; the values given may be nullptr.
std::string WatchLockName(const char* waylandDisplay, const char* display);

}  // namespace glimmer
