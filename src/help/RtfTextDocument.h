#pragma once

#include "help/RtfDocument.h"

class QTextDocument;

namespace glimmer {

// Replaces the whole content of `target` with the document: paragraphs with their alignment,
// indents and spacing, runs with their character formats, table rows as tables.
void ShowRtf(const RtfDocument& document, QTextDocument& target);

}  // namespace glimmer
