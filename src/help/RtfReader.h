#pragma once

#include <string_view>

#include "help/RtfDocument.h"

namespace glimmer {

// Reads an RTF document, one character per byte, into plain data. Never fails: malformed
// input (unbalanced braces, truncation, huge numbers, deep nesting, binary junk) gives
// whatever text could be read. The document stays within a small multiple of the input: no
// character comes from nothing, a paragraph costs one byte, a format only where it changes.
RtfDocument ReadRtf(std::string_view bytes);

}  // namespace glimmer
