#include "help/PlainText.h"

#include "help/Utf8.h"

namespace glimmer {

std::string PlainText(const RtfDocument& document) {
    std::string out;
    for (const Paragraph& paragraph : document.paragraphs) {
        const char32_t lineBreak = paragraph.isTableRow ? U' ' : U'\n';
        bool firstCell = true;
        for (const TextRuns& cell : paragraph.cells) {
            if (!firstCell) out += '\t';
            firstCell = false;
            for (const TextRun& run : cell)
                for (const char32_t c : run.text) AppendUtf8(out, c == kLineSeparator ? lineBreak : c);
        }
        out += '\n';
    }
    return out;
}

}  // namespace glimmer
