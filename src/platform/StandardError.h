#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace glimmer {

// Messages on standard error start with the running program's name: "Pelmora1", unless the
// program names itself otherwise (the settings dialog is "Setup").
void NameProgramInMessages(std::string_view name);

// Writes `text` as one line on standard error, after the program's name and a colon.
void SayLine(std::string_view text);

// The parts, written as a stream writes them, as one line on standard error after the
// program's name: SayOnStandardError("cannot start ", path, ": ", reason).
template <typename... Parts>
void SayOnStandardError(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    SayLine(text.str());
}

}  // namespace glimmer
