#pragma once

#include <filesystem>

namespace glimmer {

// The folder of the running executable (from /proc/self/exe), whatever the working folder.
// Empty when it cannot be found.
std::filesystem::path ProgramFolder();

}  // namespace glimmer
