#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace glimmer {

// The X11 window id written at the end of a text: the longest tail of the text that reads as a
// number, apart from blanks around it: an optional sign and decimal digits, or 0x and hexadecimal
// digits (X11 tools print ids that way). So "/p 1234", "/p:1234" and "/p 0x4d2" all name window
// 1234. None when no tail reads as a number, or when that number cannot be a window id (zero,
// negative, or beyond 32 bits).
std::optional<std::uint32_t> WindowIdInText(std::string_view text);

}  // namespace glimmer
