#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glimmer {

// At most this many characters on a line of a message box: with the message boxes' font the
// box then fits on a screen of 800 x 600 and up.
constexpr std::size_t kMessageColumns = 60;

// The text of a message box laid out in lines of at most `columns` characters: lines are broken
// at blanks, a word longer than a line is cut, the text's own line breaks and blank lines stay,
// and Windows line ends (CR LF) become plain line feeds.
std::string WrapMessageText(std::string_view text, std::size_t columns = kMessageColumns);

}  // namespace glimmer
