#include "shell/WindowIdText.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

struct IdCase {
    const char* text;
    std::optional<std::uint32_t> id;
};

TEST(WindowIdText, TheLongestTailThatReadsAsANumberNamesTheWindow) {
    const IdCase cases[] = {
        {"/p 1234", 1234},
        {"/p:1234", 1234},
        {"/p1234", 1234},
        {"/p 12 34", 34},  // a blank inside ends the number
        {"/p +77", 77},
        {"/p 0x1a00003", 0x1a00003},
        {"/p:0x1A00003", 0x1a00003},
        {"0X4d2", 1234},
        {"29360135", 29360135},
        {"/p 4294967295", 4294967295u},
        {"/p 4294967296", std::nullopt},  // beyond 32 bits
        {"/p 99999999999999999999999", std::nullopt},
        {"/p -5", std::nullopt},  // the tail " -5" reads as a number, and no window has it
        {"/p 0", std::nullopt},
        {"/p 0x", std::nullopt},
        {"/p", std::nullopt},
        {"/p  ", std::nullopt},
        {"", std::nullopt},
        {"/p abc", std::nullopt},
    };
    for (const IdCase& c : cases) EXPECT_EQ(WindowIdInText(c.text), c.id) << '"' << c.text << '"';
}

}  // namespace
}  // namespace glimmer
