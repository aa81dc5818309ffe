#pragma once

#include "canvas.hpp"
#include "shape.hpp"

namespace glimmer::art {

// A round air bubble exactly `size` pixels across, with a highlight.
Surface paintBubble(int size);

// A tall column of mixed bubbles; two of them follow one another up the left side.
constexpr int bubbleColumnWidth = 90;
constexpr int bubbleColumnHeight = 400;
Surface paintBubbleColumn();

}  // namespace glimmer::art
