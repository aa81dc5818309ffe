/*
 * Follows three inhibitors of two callers through one set, from being added to the last one's end,
 * either by cookie or with their caller.
 */
#include "watch/Inhibitors.h"

#include <gtest/gtest.h>

#include <set>

namespace glimmer {
namespace {

TEST(Inhibitors, EachEndsByItsCookieFromAnyCallerOrWhenItsCallerLeaves) {
    Inhibitors inhibitors;
    EXPECT_FALSE(inhibitors.Any());
    const std::uint32_t film = inhibitors.Add(":1.7");
    const std::uint32_t music = inhibitors.Add(":1.7");
    const std::uint32_t browser = inhibitors.Add(":1.9");
    EXPECT_EQ((std::set<std::uint32_t>{film, music, browser}).size(), 3u);
    // Cookies differ even for the same caller, and 0 is not given out.
    EXPECT_EQ(std::set<std::uint32_t>({film, music, browser}).count(0), 0u);

    EXPECT_TRUE(inhibitors.Remove(browser));  // given back, whoever asks
    EXPECT_FALSE(inhibitors.Remove(browser));
    EXPECT_FALSE(inhibitors.Remove(12345));
    EXPECT_TRUE(inhibitors.Any());

    // The browser's cookie was already given back, so nothing of this caller is left to end; the
    // other still holds two.
    EXPECT_EQ(inhibitors.CallerLeft(":1.9"), 0u);
    EXPECT_EQ(inhibitors.CallerLeft(":1.7"), 2u);
    EXPECT_FALSE(inhibitors.Any());
    EXPECT_FALSE(inhibitors.Remove(film));
}

}  // namespace
}  // namespace glimmer
