#pragma once

#include <string>

#include "help/RtfDocument.h"

namespace glimmer {

// The document's text as the viewer shows it, in UTF-8: one paragraph a line, a line break
// inside a paragraph as a new line, table cells separated by tabs (a line break inside a
// cell as a blank).
std::string PlainText(const RtfDocument& document);

}  // namespace glimmer
