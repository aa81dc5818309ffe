/*
 * Checks the layout rule as plain numbers, without a window: LayoutForWindow takes a window size
 * in twips and gives the rectangles of tree, view and heading.
 */
#include "help/HelpLayout.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

TEST(HelpLayout, TheViewTakesWhatTheWindowGains) {
    struct Case {
        int width, height;
        TwipsRect tree, view;
    };
    // The view gets the window less 3000 by 650, the tree its height less 950: 11250 x 6700 gives
    // 8250 x 6050 and 5750.
    const Case cases[] = {
        {11250, 6700, {75, 390, 2655, 5750}, {2835, 90, 8250, 6050}},
        {15000, 9000, {75, 390, 2655, 8050}, {2835, 90, 12000, 8350}},
        // Too small for the rule: sizes stop at zero.
        {3000, 950, {75, 390, 2655, 0}, {2835, 90, 0, 300}},
        {100, 100, {75, 390, 2655, 0}, {2835, 90, 0, 0}},
        {0, 0, {75, 390, 2655, 0}, {2835, 90, 0, 0}},
    };
    for (const Case& c : cases) {
        const HelpLayout layout = LayoutForWindow(c.width, c.height);
        EXPECT_EQ(layout.tree, c.tree) << c.width << " x " << c.height;
        EXPECT_EQ(layout.view, c.view) << c.width << " x " << c.height;
        EXPECT_EQ(layout.heading, (TwipsRect{90, 45, 2955, 315}));
    }
}

}  // namespace
}  // namespace glimmer
