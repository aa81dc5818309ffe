#pragma once

#include <string>
#include <vector>

namespace glimmer {

// Runs "--watch [MINUTES]", "--autostart on [MINUTES]" or "--autostart off" (`arguments` without
// the program's name) and returns the exit status: 2 with one line for a command line it
// refuses, 1 with one line when the entry cannot be written or removed or the watcher cannot be
// started. "--watch" becomes the installation folder's Watcher, given this program's path and the
// minutes, if any.
int RunWatchCommand(const std::vector<std::string>& arguments);

}  // namespace glimmer
