#pragma once

namespace glimmer {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// Where the heading, the topic tree and the view go for a window of the given outer size
// (frame and caption included), in twips. The view takes what the window gains; sizes too
// small for the rule give zero instead of a negative size.
struct HelpLayout {
    TwipsRect heading;
    TwipsRect tree;
    TwipsRect view;
};

HelpLayout LayoutForWindow(int outerWidth, int outerHeight);

// The window's size at start, in twips.
inline constexpr int kStartWidth = 11250;
inline constexpr int kStartHeight = 6700;

}  // namespace glimmer
