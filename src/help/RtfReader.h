#pragma once

#include <string_view>

#include "help/RtfDocument.h"

namespace glimmer {

// Reads an RTF document, one character per byte, into plain data. Never fails: malformed
// input (unbalanced braces, truncation, huge numbers, deep nesting, binary junk) gives
// whatever text could be read, and the result grows at most linearly with the input.
RtfDocument ReadRtf(std::string_view bytes);

}  // namespace glimmer
