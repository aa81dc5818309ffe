// Whole documents as word processors write them, each with the text it must give. They were
// made from fixtures/source.md with Debian's converters:
//   pandoc -s source.md -o pandoc.rtf
//   pandoc source.md -o source.odt && abiword --to=rtf -o abiword-odt.rtf source.odt
//   pandoc source.md -o source.docx && abiword --to=rtf -o abiword-docx.rtf source.docx
// (AbiWord drops the numbers of the numbered list and, from ODT, the bullets.)
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "RtfDocumentTesting.h"
#include "help/PlainText.h"
#include "help/RtfReader.h"

namespace glimmer {
namespace {

std::string FileText(const std::string& name) {
    std::ifstream file(std::string(RTF_FIXTURES_DIR) + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(RtfDocuments, GiveTheTextTheWordProcessorWrote) {
    for (const char* name : {"pandoc", "abiword-odt", "abiword-docx"}) {
        const std::string expected = FileText(std::string(name) + ".txt");
        ASSERT_NE(expected.find("See the site for Привет."), std::string::npos) << name;
        EXPECT_EQ(PlainText(ReadRtf(FileText(std::string(name) + ".rtf"))), expected) << name;
    }
}

TEST(RtfDocuments, KeepTheirHeadingTableAndFormats) {
    const RtfDocument document = ReadRtf(FileText("pandoc.rtf"));
    const std::vector<ParagraphSpan> paragraphs = Paragraphs(document);
    const ParagraphSpan& heading = paragraphs.front();
    const CharacterFormat headingText =
        FormatOf(document, document.text.substr(heading.begin, heading.end - heading.begin));
    EXPECT_TRUE(headingText.bold);
    EXPECT_EQ(headingText.fontSizeHalfPoints, 36);
    EXPECT_EQ(FormatOf(document, heading).spaceAfter, 180);

    const auto rows = std::ranges::count_if(paragraphs, [&](const ParagraphSpan& p) {
        const std::string_view row = std::string_view(document.text).substr(p.begin, p.end - p.begin);
        return p.isTableRow && std::ranges::count(row, kCellEnd) == 2;
    });
    EXPECT_EQ(rows, 3);

    const ParagraphFormat& bullet = FormatOf(document, paragraphs[2]);
    EXPECT_EQ(bullet.leftIndent, 360);
    EXPECT_EQ(bullet.firstLineIndent, -360);
}

}  // namespace
}  // namespace glimmer
