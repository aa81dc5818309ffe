#pragma once

#include <cstddef>

#include "help/RtfDocument.h"

class QTextDocument;

namespace glimmer {

// At most this much of a topic is shown: a text document's paragraphs cost hundreds of bytes
// each and its layout time grows with them, and a paragraph's layout time with the square of its
// longest word, so a huge topic would hold the window for minutes.
inline constexpr std::size_t kMaxShownBlocks = 30'000;             // paragraphs and table cells
inline constexpr std::size_t kMaxShownBytes = 1u << 20;            // of text, in UTF-8
inline constexpr std::size_t kMaxShownParagraphBytes = 16u << 10;  // of one paragraph or cell

// Replaces the whole content of `target` with the document: paragraphs with their alignment,
// indents and spacing, runs with their character formats, table rows as tables. A document
// beyond the limits above is shown up to them, and a last line in italics says so.
void ShowRtf(const RtfDocument& document, QTextDocument& target);

}  // namespace glimmer
