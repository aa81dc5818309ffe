#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimmer {

// What an RTF document says, as plain data: paragraphs of formatted text runs. Sizes and
// indents stay in the document's own units (half-points and twips).

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

enum class Script { Normal, Superscript, Subscript };

struct CharacterFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    Script script = Script::Normal;
    int fontSizeHalfPoints = 24;
    int font = -1;  // index into RtfDocument::fontNames; -1 is the viewer's own font
    std::optional<Colour> foreground;
    std::optional<Colour> background;
    bool operator==(const CharacterFormat&) const = default;
};

enum class Alignment { Left, Centre, Right, Justify };

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<int> tabStops;  // in twips from the left margin, in the order given
    bool operator==(const ParagraphFormat&) const = default;
};

// Characters of one format. A line break inside a paragraph is U+2028, a tab U+0009.
struct TextRun {
    CharacterFormat format;
    std::u32string text;
};

using TextRuns = std::vector<TextRun>;

// An ordinary paragraph has one cell; a table row has one cell per table cell.
struct Paragraph {
    ParagraphFormat format;
    std::vector<TextRuns> cells;
    bool isTableRow = false;
};

struct RtfDocument {
    std::vector<Paragraph> paragraphs;
    std::vector<std::string> fontNames;  // UTF-8
};

constexpr char32_t kLineSeparator = U'\u2028';

}  // namespace glimmer
