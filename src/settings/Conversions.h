#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace glimmer {

// A decimal number with optional sign and fraction, blanks around it allowed.
std::optional<double> ToNumber(std::string_view text);

// A number rounded to the nearest whole number (a half to the even neighbour) that fits
// a 16-bit signed integer.
std::optional<std::int16_t> ToInteger(std::string_view text);

// "True" or "False" in any letter case, or a number: 0 is false, anything else true.
std::optional<bool> ToFlag(std::string_view text);

}  // namespace glimmer
