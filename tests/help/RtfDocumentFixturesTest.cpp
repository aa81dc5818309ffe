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
    const Paragraph& heading = document.paragraphs.front();
    EXPECT_TRUE(heading.cells.front().front().format.bold);
    EXPECT_EQ(heading.cells.front().front().format.fontSizeHalfPoints, 36);
    EXPECT_EQ(heading.format.spaceAfter, 180);

    const auto rows = std::count_if(document.paragraphs.begin(), document.paragraphs.end(),
                                    [](const Paragraph& p) { return p.isTableRow && p.cells.size() == 2; });
    EXPECT_EQ(rows, 3);

    const Paragraph& bullet = document.paragraphs[2];
    EXPECT_EQ(bullet.format.leftIndent, 360);
    EXPECT_EQ(bullet.format.firstLineIndent, -360);
}

}  // namespace
}  // namespace glimmer
