#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glimmer {

// The folder with the pictures, the sound and the help program, ending with a slash:
// $GLIMMERDEEP_HOME when set, else the "glimmerdeep" folder beside the executable (the build
// tree) or in ../lib beside it (an installed prefix). Empty when none is found.
std::string FindInstallFolder();

// The running program's own file (from /proc/self/exe); empty when the system cannot say.
std::filesystem::path ExecutablePath();

// Where FindInstallFolder looks when $GLIMMERDEEP_HOME is not set, in that order.
std::vector<std::filesystem::path> InstallFolderCandidates();

}  // namespace glimmer
