#pragma once

#include "platform/linux/LinuxPlatform.h"

namespace glimmer {

// Runs the aquarium full screen on every monitor, with the real display, sound, store and clock,
// until input or a termination signal ends it, then ends the process with its exit status. In a
// Wayland session it is shown on every output of the compositor: as overlays where it offers the
// layer shell, else (or with GLIMMERDEEP_WAYLAND=toplevel) as full-screen windows;
// GLIMMERDEEP_WAYLAND=sdl leaves it to SDL's own drivers. Returns the exit status only when the
// scene could not start.
int RunFullScreenScene(LinuxPlatform& platform);

// Runs the aquarium in the window `window` of a screen-saver host (XScreenSaver, xsecurelock)
// until SIGTERM or SIGINT, or until the window goes away (said in one line, with status 0, also
// when it goes away as the scene starts); it never ends otherwise by itself, since a host would
// start it again at once. The user's settings are read, and only the first-run notice flags
// written; the sound plays from the first of several such processes. Ends the process; returns
// the exit status only when `window` names no window or no display can be reached.
int RunSceneInHostWindow(LinuxPlatform& platform, unsigned long window);

}  // namespace glimmer
