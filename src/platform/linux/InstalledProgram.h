#pragma once

#include <string>
#include <vector>

namespace glimmer {

// Replaces this process by the program `name` of the installation folder, started with
// `arguments` and without a shell. Returns only when that fails, with the exit status to end
// with, having said why on standard error.
int ExecInstalledProgram(const std::string& name, const std::vector<std::string>& arguments = {});

}  // namespace glimmer
