#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace glimmer {

// The blanks around a value, a key or a command line: space, tab, line feed, vertical tab, form
// feed and carriage return (what the C locale counts as space).
inline constexpr std::string_view kBlanks = " \t\n\v\f\r";

// The text without the blanks around it.
std::string_view Trimmed(std::string_view text);

// A decimal number with optional sign and fraction, blanks around it allowed.
std::optional<double> ToNumber(std::string_view text);

// A number rounded to the nearest whole number (a half to the even neighbour) that fits
// a 16-bit signed integer.
std::optional<std::int16_t> ToInteger(std::string_view text);

// "True" or "False" in any letter case, or a number: 0 is false, anything else true.
std::optional<bool> ToFlag(std::string_view text);

}  // namespace glimmer
