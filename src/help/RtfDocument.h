#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmer {

// What an RTF document says, as plain data: its text, with the ends of its paragraphs, cells
// and lines as characters of their own, and where its formats change. A paragraph costs the
// byte of its end and a format only where it changes, so that a document stays a small multiple
// of its file however many paragraphs or formats it has. Sizes and indents stay in the
// document's own units (half-points and twips).

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    auto operator<=>(const Colour&) const = default;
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
    auto operator<=>(const CharacterFormat&) const = default;
};

enum class Alignment { Left, Centre, Right, Justify };

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lastTabStop = -1;  // index into RtfDocument::tabStops; -1: no tab stops
    auto operator<=>(const ParagraphFormat&) const = default;
};

// A paragraph format's tab stops are kept as a chain from its last stop back: formats that
// begin their lists alike share those stops, so that each stop given costs one entry however
// many formats use it.
struct TabStop {
    int position = 0;   // in twips from the left margin
    int previous = -1;  // index of the stop given before it; -1: none
};

// The marks in the text: control characters, which the document's own text never holds. Every
// paragraph ends with kParagraphEnd; a table row is a paragraph of cells that each end with
// kCellEnd ("A\aB\a\n"). A tab is '\t'.
constexpr char kParagraphEnd = '\n';
constexpr char kCellEnd = '\a';
constexpr char kLineBreak = '\v';  // inside a paragraph or a cell

// From `from` on (a byte of the text, or a paragraph's number counted from 0) the format with
// the index `format` holds, until the next change.
struct FormatChange {
    std::size_t from = 0;
    std::size_t format = 0;
};

struct RtfDocument {
    std::string text;                                  // UTF-8, with the marks above
    std::vector<FormatChange> characterFormatChanges;  // by byte of the text
    std::vector<FormatChange> paragraphFormatChanges;  // by paragraph
    std::vector<CharacterFormat> characterFormats;     // each distinct format once
    std::vector<ParagraphFormat> paragraphFormats;     // each distinct format once
    std::vector<TabStop> tabStops;                     // the chains of ParagraphFormat::lastTabStop
    std::vector<std::string> fontNames;                // UTF-8
};

// One paragraph or table row: the bytes [begin, end) of the text, its end mark left out (a
// row keeps the marks of its cells).
struct ParagraphSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool isTableRow = false;
    std::size_t format = 0;  // index into RtfDocument::paragraphFormats
};

// The tab stops of `format` in twips, in the order given.
std::vector<int> TabStopsOf(const RtfDocument& document, const ParagraphFormat& format);

// Calls `visit` with each paragraph in order, until it returns false.
void ForEachParagraph(const RtfDocument& document, const std::function<bool(const ParagraphSpan&)>& visit);

// Calls `visit` with each stretch of the bytes [begin, end) in one character format, and the
// format's index into RtfDocument::characterFormats.
void ForEachRun(const RtfDocument& document, std::size_t begin, std::size_t end,
                const std::function<void(std::string_view text, std::size_t format)>& visit);

}  // namespace glimmer
