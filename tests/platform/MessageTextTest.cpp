/*
 * Checks how WrapMessageText breaks a message into lines that fit a given number of columns. A
 * table covers the edge cases with small widths, and a long generated text checks the default
 * width by putting the lines together again.
 */
#include "platform/MessageText.h"

#include <gtest/gtest.h>

#include <sstream>

namespace glimmer {
namespace {

struct WrapCase {
    const char* text;
    std::size_t columns;
    const char* wrapped;
};

TEST(MessageText, LinesAreBrokenAtBlanksToFitTheBox) {
    // At width 9, "one two" takes 7 columns and "three" would make 13, so the line breaks there.
    // "a  b.  Two" fills exactly 10 and stays whole, inner blanks included.
    const WrapCase cases[] = {
        {"short enough", 20, "short enough"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"exactly ten", 11, "exactly ten"},
        {"a  b.  Two blanks stay", 10, "a  b.  Two\nblanks\nstay"},
        {"first\r\n\r\nsecond", 20, "first\n\nsecond"},  // Windows line ends become line feeds
        {"kept\nbreaks", 20, "kept\nbreaks"},
        {"  indented line", 20, "  indented line"},
        {"abcdefghijkl", 5, "abcde\nfghij\nkl"},  // a word wider than the box is cut
        {"to abcdefghij", 5, "to\nabcde\nfghij"},
        {"für größere Fische", 7, "für\ngrößere\nFische"},  // characters, not bytes
        {"trailing   ", 20, "trailing"},
        {"", 20, ""},
    };
    for (const WrapCase& c : cases) EXPECT_EQ(WrapMessageText(c.text, c.columns), c.wrapped) << '"' << c.text << '"';
}

TEST(MessageText, TheDefaultWidthKeepsEveryLineOfALongMessageShortAndLosesNoWord) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
    const std::string wrapped = WrapMessageText(text);
    std::istringstream lines(wrapped);
    std::string line, words;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), kMessageColumns) << line;
        // A break replaces one blank, so adding a blank after each line must rebuild the text
        // exactly, its final blank included.
        words += line + " ";
        ++count;
    }
    EXPECT_GT(count, 1);
    EXPECT_EQ(words, text);
}

}  // namespace
}  // namespace glimmer
