#pragma once

#include <string_view>

namespace glimmer {

// The preview ("/p <window>"): the still picture of the aquarium in a child window that fills
// the host window named at the end of the command text, until the host destroys it or goes
// away. Returns the program's exit status; non-zero at once, with one line on standard error,
// when the text names no window.
int ShowPreview(std::string_view commandText);

}  // namespace glimmer
