/*
 * Copies a document's text byte by byte, paragraph by paragraph, and turns the cell and line marks
 * into plain whitespace.
 */
#include "help/PlainText.h"

namespace glimmer {

std::string PlainText(const RtfDocument& document) {
    const std::string& text = document.text;
    std::string out;
    out.reserve(text.size());
    ForEachParagraph(document, [&](const ParagraphSpan& paragraph) {
        for (std::size_t at = paragraph.begin; at < paragraph.end; ++at) {
            const char c = text[at];
            if (c == kLineBreak)
                out += paragraph.isTableRow ? ' ' : '\n';
            else if (c != kCellEnd)
                out += c;
            else if (at + 1 < paragraph.end)  // the row's last cell ends the line
                out += '\t';
        }
        out += '\n';
        // The visitor has to return true, or ForEachParagraph would stop after this paragraph.
        return true;
    });
    return out;
}

}  // namespace glimmer
