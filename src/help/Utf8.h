#pragma once

#include <string>

namespace glimmer {

// Characters that are no Unicode scalar value are written as U+FFFD.
std::string ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace glimmer
