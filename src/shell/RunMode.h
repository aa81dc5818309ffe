#pragma once

#include <string>
#include <string_view>

namespace glimmer {

// What the command line asks the program to do.
enum class RunMode { Run, Preview, Configure, ChangePassword, None };

// The command line with leading and trailing blanks removed, in lower case.
std::string CommandText(std::string_view commandLine);
// The first two characters of the command text (all of it when shorter).
std::string ModeSelector(std::string_view commandText);
RunMode ModeFor(std::string_view modeSelector);

}  // namespace glimmer
