/*
 * Feeds RTF to ReadRtf and checks the text, the formats and the memory that the resulting document
 * takes. The text tables go through TextOf, which flattens a document to plain text, so a case is
 * one input string and one output string. The format tests keep the document and look formats up
 * by a piece of its text or by paragraph. Damaged, random and very large inputs are part of the
 * checks: the reader has to return what it could read, within fixed bounds on numbers, nesting and
 * storage.
 */
#include "help/RtfReader.h"

#include <gtest/gtest.h>

#include <string>

#include "RtfDocumentTesting.h"
#include "help/PlainText.h"

namespace glimmer {
namespace {

// One row of a table test; the first field names the row in a failure message.
struct TextCase {
    const char* what;
    // A std::string and not a pointer, because some inputs are built by repetition and one holds a
    // nul byte, which needs its length given.
    std::string rtf;
    std::string text;
};

// Each paragraph ends in a newline, even the last one if the input never ended it, and table cells
// are separated by tabs. Input without text or paragraph marks gives an empty string.
std::string TextOf(std::string_view rtf) { return PlainText(ReadRtf(rtf)); }

// Every snippet gives exactly the text the viewer would show, one paragraph a line.
TEST(RtfReader, GivesTheTextOfEachFeature) {
    const TextCase cases[] = {
        {"paragraphs and line breaks", R"({\rtf1 one\par two\line three\par})", "one\ntwo\nthree\n"},
        {"text after the last paragraph mark", R"({\rtf1 one\par two})", "one\ntwo\n"},
        {"empty paragraphs stay", R"({\rtf1 a\par\par b\par})", "a\n\nb\n"},
        {"line ends in the file are no text", "{\\rtf1 one\r\ntwo\\par}", "onetwo\n"},
        {"a backslash before a line end is a paragraph mark", "{\\rtf1 one\\\ntwo}", "one\ntwo\n"},
        {"the space after a control word is its end", R"({\rtf1\b bold\b0  plain\par})", "bold plain\n"},
        {"tabs", R"({\rtf1 a\tab b\par})", "a\tb\n"},
        {"escaped braces and backslash", R"({\rtf1 \{x\} \\ y\par})", "{x} \\ y\n"},
        {"non-breaking space and hyphen, optional hyphen dropped", R"({\rtf1 a\~b\_c\-d\par})", "a\u00A0b\u2011cd\n"},
        {"typographic symbols", R"({\rtf1 \bullet\endash\emdash\lquote\rquote\ldblquote\rdblquote\par})",
         "\u2022\u2013\u2014\u2018\u2019\u201C\u201D\n"},
        {"hex bytes in Windows-1252 when no code page is given", R"({\rtf1 caf\'e9 \'80 \'93x\'94\par})",
         "caf\u00E9 \u20AC \u201Cx\u201D\n"},
        {"raw bytes are one character each", "{\\rtf1 caf\xE9\\par}", "caf\u00E9\n"},
        {"the document's code page", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\par})", "\u041F\u0440\u0438\n"},
        {"a font's character set wins over the document's",
         R"({\rtf1\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f1 \'9c\f0 \'9c\par})",
         "\u015B\u0153\n"},
        {"the Symbol font's bullet", R"({\rtf1{\fonttbl{\f3\fcharset2 Symbol;}}{\f3\'b7}\tab item\par})",
         "\u2022\titem\n"},
        {"unicode with its default fallback of one", R"({\rtf1 \u8364?\u-4064?\par})", "\u20AC\uF020\n"},
        {"the fallback count of \\uc", R"({\rtf1\uc2 \u8364\'80\'80x\uc0\u8364 y\par})", "\u20ACx\u20ACy\n"},
        {"a fallback ends with its group", R"({\rtf1\uc3 {\u8364?}x\par})", "\u20ACx\n"},
        {"a surrogate pair is one character", R"({\rtf1 \u-10179?\u-8704?\par})", "\U0001F600\n"},
        {"a lone surrogate is a replacement", R"({\rtf1 \u-10179?x\u-8704?\par})", "\uFFFDx\uFFFD\n"},
        {"font, colour and style tables are no text",
         R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red255\green0\blue0;}{\stylesheet{\s1 Heading;}}text\par})",
         "text\n"},
        {"info, pictures and starred destinations are skipped",
         R"({\rtf1{\info{\title T}{\author A}}{\pict\pngblip 89504e47}{\*\generator W;}{\*\unknown x}text\par})",
         "text\n"},
        {"an unknown word outside a starred group leaves the text", R"({\rtf1 {\unknownword kept}\par})", "kept\n"},
        {"a star inside a group's text is no destination", R"({\rtf1 {a\*b}\par})", "ab\n"},
        {"a starred destination the reader knows is read", R"({\rtf1 {\field{\*\fldinst PAGE}{\*\fldrslt 3}}\par})",
         "3\n"},
        {"a star counts only right before its word", R"({\rtf1 {\*{\fldrslt hidden}}shown\par})", "shown\n"},
        {"binary data is skipped by its length", "{\\rtf1 a{\\pict\\bin5 }}{\\\\}b\\par}", "ab\n"},
        {"binary data outside a picture too", "{\\rtf1 a\\bin3 x}yb\\par}", "ab\n"},
        {"hidden text is left out", R"({\rtf1 shown{\v hidden} again\v  gone\v0  back\par})", "shown again back\n"},
        {"\\plain ends hidden text", R"({\rtf1 \v gone\plain  back\par})", " back\n"},
        {"a field shows its result",
         R"({\rtf1 see {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt {\ul the site}}}\par})", "see the site\n"},
        {"a field instruction without a star is skipped", R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 3}}\par})", "3\n"},
        {"list numbers are text", R"({\rtf1 {\listtext 1.\tab}first\par{\pntext 2.\tab}second\par})",
         "1.\tfirst\n2.\tsecond\n"},
        {"table cells are separated by tabs",
         R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row\trowd\cellx1000\cellx2000\pard\intbl C\cell D\cell\row\pard after\par})",
         "A\tB\nC\tD\nafter\n"},
        {"paragraphs inside a cell are one line", R"({\rtf1\trowd\cellx1000\pard\intbl a\par b\cell\row})", "a b\n"},
        {"a row without \\row ends at the next paragraph", R"({\rtf1\pard\intbl a\cell\pard b\par})", "a\nb\n"},
        {"footnotes, headers and footers are no body text", R"({\rtf1{\header H}{\footer F}body{\footnote note}\par})",
         "body\n"},
        {"a page or section break ends an unfinished paragraph only", R"({\rtf1 a\page b\par\sect c})", "a\nb\nc\n"},
    };
    // EXPECT and not ASSERT, so one failing row does not hide the ones after it.
    for (const TextCase& c : cases) EXPECT_EQ(TextOf(c.rtf), c.text) << c.what;
}

// Whatever the damage, the reader returns what it could read and stops.
TEST(RtfReader, ReadsWhatItCanOfMalformedInput) {
    // The reader must not recurse or store without bound here. Past the limit the inner text "b"
    // is dropped, but the braces still have to be matched, or " c" would be lost with it.
    const std::string deep = "{\\rtf1 a" + std::string(100000, '{') + "b" + std::string(100000, '}') + " c\\par}";
    // With the outer group this is 201 levels, so the limit has to lie at or above that and below
    // the 100001 of the case before.
    const std::string deepButAllowed = "{\\rtf1 a" + std::string(200, '{') + "b" + std::string(200, '}') + " c\\par}";
    // A control word or hex byte cut off by the end of the input adds no text, and a \bin length
    // past the end consumes the rest. The values 70000 and -40000 do not fit 16 bits, so each
    // gives one replacement character. The nul case passes 20 as its length, since the string
    // would otherwise end at the nul.
    const TextCase cases[] = {
        {"empty input", "", ""},
        {"plain text without any RTF", "just words", "just words\n"},
        {"unclosed groups", R"({\rtf1 one\par {\b two)", "one\ntwo\n"},
        {"too many closing braces", R"({\rtf1 one}}} two\par})", "one two\n"},
        {"truncated inside a control word", R"({\rtf1 text\pa)", "text\n"},
        {"truncated after a backslash", "{\\rtf1 text\\", "text\n"},
        {"truncated hex byte", R"({\rtf1 text\'4)", "text\n"},
        {"control characters are no text", R"({\rtf1 a\'01\'1fb\par})", "ab\n"},
        {"a hex escape without digits", R"({\rtf1 a\'zzb\par})", "azzb\n"},
        {"truncated binary data", R"({\rtf1 a\bin999999999 xyz)", "a\n"},
        {"negative binary length", R"({\rtf1 a\bin-5 b\par})", "ab\n"},
        {"huge numbers are clamped", R"({\rtf1\fs99999999999999999999\li-99999999999999\cf4294967297 a\par})", "a\n"},
        {"unicode out of range", R"({\rtf1 \u99999999999?\u70000?\u-40000?x\par})", "\uFFFD\uFFFD\uFFFDx\n"},
        {"a huge fallback count eats only its group", R"({\rtf1 {\uc99999999\u65 skipped} kept\par})", "A kept\n"},
        {"a nul character is ignored", std::string("{\\rtf1 a\0b\\u0?c\\par}", 20), "abc\n"},
        {"nesting past the limit is skipped, the rest is read", deep, "a c\n"},
        {"nesting within the limit is read", deepButAllowed, "ab c\n"},
        {"a keyword of a thousand letters", "{\\rtf1 \\" + std::string(1000, 'x') + " a\\par}", "a\n"},
        {"an unterminated font table", R"({\rtf1{\fonttbl{\f0 Arial)", ""},
        {"a colour table entry without a semicolon", R"({\rtf1{\colortbl\red9}\cf1 a\cf99 b\par})", "ab\n"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(TextOf(c.rtf), c.text) << c.what;
}

// Shapes that once cost an object or more per paragraph, run or cell: read correctly, and the
// document holds a few bytes at most for each byte of input.
TEST(RtfReader, StaysLeanOnManyParagraphsCellsAndFormats) {
    // A unit of input that is repeated many times, to show how storage grows with each repetition.
    struct Shape {
        const char* what;
        std::string unit;  // repeated
        std::string text;  // what each repetition gives
    };
    const Shape shapes[] = {
        {"backslash-newlines", "\\\n", "\n"},
        {"empty paragraphs", "\\par", "\n"},
        {"line breaks", "a\\line b\\par ", "a\nb\n"},
        {"table rows", "\\intbl x\\cell y\\cell\\row", "x\ty\n"},
        {"character format changes", "{\\b a}b\\par", "ab\n"},
        {"paragraph format changes", "\\qc a\\par\\ql b\\par", "a\nb\n"},
    };
    // Enough repetitions that a cost for each paragraph or cell far outweighs any fixed one.
    constexpr int kRepetitions = 20000;
    for (const Shape& shape : shapes) {
        // Declares two strings: the input, which starts with the header, and the expected text,
        // which starts empty.
        std::string rtf = "{\\rtf1 ", text;
        for (int i = 0; i < kRepetitions; ++i) {
            rtf += shape.unit;
            text += shape.text;
        }
        rtf += "}";
        const RtfDocument document = ReadRtf(rtf);
        EXPECT_EQ(PlainText(document), text) << shape.what;
        // Counts what grows with the input: the text and the places where a format changes. The
        // formats themselves are bounded separately below.
        const std::size_t bytes =
            document.text.size() +
            sizeof(FormatChange) * (document.characterFormatChanges.size() + document.paragraphFormatChanges.size());
        // The tightest case is the backslash-newline: two bytes of input for each paragraph leave
        // about eight bytes for its newline and any format changes.
        EXPECT_LE(bytes, 4 * rtf.size()) << shape.what;
        // Shapes that switch back and forth must find the earlier format again and refer to it. A
        // new entry for each change would give tens of thousands.
        EXPECT_LE(document.characterFormats.size() + document.paragraphFormats.size(), 4u) << shape.what;
    }
}

// Paragraphs in as many formats as they have, each with the same 64 tab stops: the stops are
// kept once, not once a format.
TEST(RtfReader, ParagraphFormatsShareTheirTabStops) {
    // The stops are set in the outer group, so each paragraph group below inherits them without
    // naming them.
    std::string rtf = "{\\rtf1 ";
    for (int stop = 1; stop <= 64; ++stop) rtf += "\\tx" + std::to_string(stop);
    constexpr int kParagraphs = 20000;
    // Each group has its own indent, from 0 to 19999, so no two paragraphs can share a format, and
    // closing the group gives the indent back.
    for (int indent = 0; indent < kParagraphs; ++indent) rtf += "{\\li" + std::to_string(indent) + " x\\par}";
    const RtfDocument document = ReadRtf(rtf + "}");
    // Exactly one format a paragraph: the starting format, which no paragraph uses, must not be in
    // the list.
    ASSERT_EQ(document.paragraphFormats.size(), std::size_t{kParagraphs});
    EXPECT_EQ(TabStopsOf(document, document.paragraphFormats.back()).size(), 64u);
    const std::size_t bytes =
        sizeof(ParagraphFormat) * document.paragraphFormats.size() + sizeof(TabStop) * document.tabStops.size();
    // The input is about 309,000 bytes, which allows some 1.2 million. A copy of the 64 stops in
    // each format would make 1,280,000 stops and exceed that even at one byte each.
    EXPECT_LE(bytes, 4 * rtf.size());
}

// The bytes come from a fixed seed, so each run reads the same junk and a failure can be repeated.
// The state is unsigned because its overflow is meant to wrap.
TEST(RtfReader, BinaryJunkGivesBoundedText) {
    std::string junk;
    unsigned state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245 + 12345;
        junk += static_cast<char>(state >> 16);
    }
    // One input byte gives at most one character of up to three UTF-8 bytes, as 0x80 gives the
    // euro sign; the 1 is for the newline that ends an unfinished paragraph.
    EXPECT_LE(TextOf(junk).size(), 3 * junk.size() + 1);
}

TEST(RtfReader, KeepsCharacterFormatsWithinTheirGroups) {
    // FormatOf finds the first place where a word occurs, so the order matters: "under" has to
    // come before "notunder". The colour table begins with an empty entry, which makes red number
    // 1 and blue number 2.
    const RtfDocument document = ReadRtf(
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
        R"(\f0\fs20 plain {\b\i bolditalic {\ul\strike under}} {\f1\fs32 big} {\cf1\cb2 red} {\highlight2 marked})"
        R"( {\super up}{\sub down} {\b\plain reset} {\cf7 auto} {\ulnone\ul\ul0 notunder}\par})");
    const CharacterFormat plain = FormatOf(document, "plain");
    EXPECT_FALSE(plain.bold);
    EXPECT_EQ(plain.fontSizeHalfPoints, 20);
    ASSERT_EQ(document.fontNames.size(), 2u);
    // A format holds an index into the document's font names, not the name itself.
    EXPECT_EQ(document.fontNames[static_cast<std::size_t>(plain.font)], "Arial");

    const CharacterFormat boldItalic = FormatOf(document, "bolditalic");
    EXPECT_TRUE(boldItalic.bold && boldItalic.italic && !boldItalic.underline);
    // The inner group adds to the bold and italic it inherits from the group around it.
    const CharacterFormat under = FormatOf(document, "under");
    EXPECT_TRUE(under.bold && under.italic && under.underline && under.strikeOut);

    const CharacterFormat big = FormatOf(document, "big");
    EXPECT_EQ(document.fontNames[static_cast<std::size_t>(big.font)], "Courier New");
    EXPECT_EQ(big.fontSizeHalfPoints, 32);

    const CharacterFormat red = FormatOf(document, "red");
    EXPECT_EQ(red.foreground, (Colour{255, 0, 0}));
    EXPECT_EQ(red.background, (Colour{0, 0, 255}));
    // \highlight picks from the same colour table as \cb, so 2 is blue here too.
    EXPECT_EQ(FormatOf(document, "marked").background, (Colour{0, 0, 255}));
    // The table has no entry 7, and a number past its end means no colour of its own.
    EXPECT_EQ(FormatOf(document, "auto").foreground, std::nullopt);

    EXPECT_EQ(FormatOf(document, "up").script, Script::Superscript);
    EXPECT_EQ(FormatOf(document, "down").script, Script::Subscript);

    const CharacterFormat reset = FormatOf(document, "reset");
    EXPECT_FALSE(reset.bold);
    // \plain goes to the default of 24 half-points, or 12 points, and not back to the 20 that
    // \fs20 set outside the group.
    EXPECT_EQ(reset.fontSizeHalfPoints, 24);
    EXPECT_EQ(reset.font, plain.font) << "\\plain goes back to the default font";
    EXPECT_FALSE(FormatOf(document, "notunder").underline);
}

TEST(RtfReader, KeepsParagraphFormatsUntilPard) {
    // \par ends a paragraph but keeps its format, and only \pard resets it. The \qr stands in a
    // group that closes before any text, so it must not reach the paragraph around it.
    const RtfDocument document =
        ReadRtf(R"({\rtf1\pard\qc\sb240\sa120 centred\par right {\qr}still centred\par)"
                R"(\pard\qj\li720\ri360\fi-360\tx720\tx1440 hanging\par\pard\qr right\par\pard plain\par})");
    const std::vector<ParagraphSpan> paragraphs = Paragraphs(document);
    ASSERT_EQ(paragraphs.size(), 5u);
    const auto format = [&](std::size_t paragraph) { return FormatOf(document, paragraphs[paragraph]); };
    // The numbers are left, right and first-line indent, then the space before and after.
    EXPECT_EQ(format(0), (ParagraphFormat{Alignment::Centre, 0, 0, 0, 240, 120}));
    EXPECT_EQ(format(1), format(0)) << "a group gives its changes back";
    const ParagraphFormat hanging = format(2);
    // lastTabStop says where the stops are stored, so it is taken from the result itself; the next
    // line checks the stops.
    EXPECT_EQ(hanging, (ParagraphFormat{Alignment::Justify, 720, 360, -360, 0, 0, hanging.lastTabStop}));
    EXPECT_EQ(TabStopsOf(document, hanging), (std::vector<int>{720, 1440}));
    EXPECT_EQ(format(3).alignment, Alignment::Right);
    EXPECT_EQ(format(4), ParagraphFormat{});
}

TEST(RtfReader, ClampsSizesAndIndentsOfHugeNumbers) {
    // 1000 stops, 99999 twips apart: the first is 0 and the others lie beyond the largest position
    // allowed.
    std::string manyTabs;
    for (int i = 0; i < 1000; ++i) manyTabs += "\\tx" + std::to_string(i * 99999);
    const RtfDocument document =
        ReadRtf("{\\rtf1\\fs99999999999\\li99999999999\\sb-5" + manyTabs + " a\\par\\fs0 b\\par}");
    // Sizes are held between 2 and 3276 half-points, so \fs0 gives one point and not an invisible
    // size.
    EXPECT_EQ(FormatOf(document, "a").fontSizeHalfPoints, 3276);
    EXPECT_EQ(FormatOf(document, "b").fontSizeHalfPoints, 2);
    // The reference points into the document's own format list, so it outlives the temporary
    // vector of paragraphs.
    const ParagraphFormat& first = FormatOf(document, Paragraphs(document).front());
    EXPECT_EQ(first.leftIndent, 31680);
    // A negative space is raised to zero, while indents may be negative, as a hanging first line
    // is.
    EXPECT_EQ(first.spaceBefore, 0);
    const std::vector<int> stops = TabStopsOf(document, first);
    // Only 64 stops are kept. Those clamped to the same 31680 are not merged, otherwise two would
    // be left.
    ASSERT_EQ(stops.size(), 64u);
    EXPECT_EQ(stops.back(), 31680);
}

}  // namespace
}  // namespace glimmer
