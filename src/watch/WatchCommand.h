#pragma once

#include <string>
#include <vector>

namespace glimmer {

// Runs "--watch [MINUTES]", "--autostart on [MINUTES]" or "--autostart off" (`arguments` without
// the program's name) and returns the exit status: 2 with one line for a command line it
// refuses, 1 with one line when the entry cannot be written or removed.
int RunWatchCommand(const std::vector<std::string>& arguments);

}  // namespace glimmer
