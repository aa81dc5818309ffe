/*
 * Runs tables of texts through ToInteger, ToFlag and Trimmed and compares each answer with the one
 * listed beside it. A std::nullopt in a table means that the text has to be refused, which is
 * different from giving zero or false. The loops use EXPECT_EQ and print the quoted text, so a
 * failing row names itself and the rows after it still run.
 */
#include "settings/Conversions.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

struct IntegerCase {
    const char* text;
    std::optional<std::int16_t> expected;
};

TEST(ToInteger, RoundsHalvesToEvenAndRejectsWhatIsNotA16BitNumber) {
    // "2.5" gives 2 and "3.5" gives 4, the even neighbours. "32767.5" would round to 32768, which
    // 16 bits cannot hold, so it is refused.
    const IntegerCase cases[] = {
        {"20", 20},
        {" 7 ", 7},
        {"+5", 5},
        {"-769", -769},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"0.49", 0},
        {"32767", 32767},
        {"-32768", -32768},
        {"32767.5", std::nullopt},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1e3", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"inf", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (const IntegerCase& c : cases) EXPECT_EQ(ToInteger(c.text), c.expected) << '"' << c.text << '"';
}

struct FlagCase {
    const char* text;
    std::optional<bool> expected;
};

TEST(ToFlag, TakesTheWordsTrueAndFalseInAnyCaseOrANumber) {
    // "0.5" has to be true although it rounds to 0 as an integer, so a flag cannot be taken from
    // the rounded number.
    const FlagCase cases[] = {
        {"True", true}, {"TRUE", true}, {"true", true}, {" False ", false}, {"0", false},
        {"-1", true},   {"1", true},    {"0.5", true},  {"", std::nullopt}, {"yes", std::nullopt},
    };
    for (const FlagCase& c : cases) EXPECT_EQ(ToFlag(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Trimmed, DropsEveryKindOfBlankAroundTheTextAndNoneInside) {
    // The two bytes C2 A0 are a no-break space in UTF-8 and have to stay.
    const std::pair<const char*, const char*> cases[] = {
        {" \t\r\n\v\fSound = 1\f\v\n\r\t ", "Sound = 1"}, {"  ", ""}, {"", ""}, {"a", "a"}, {"\xC2\xA0x", "\xC2\xA0x"},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(Trimmed(text), trimmed) << '"' << text << '"';
}

}  // namespace
}  // namespace glimmer
