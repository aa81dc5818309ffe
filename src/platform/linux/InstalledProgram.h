#pragma once

#include <string>

namespace glimmer {

// Replaces this process by the program `name` of the installation folder, started without
// arguments and without a shell. Returns only when that fails, with the exit status to end
// with, having said why on standard error.
int ExecInstalledProgram(const std::string& name);

}  // namespace glimmer
