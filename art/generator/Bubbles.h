#pragma once

#include "Canvas.h"
#include "Shape.h"

namespace glimmer::art {

// A round air bubble exactly `size` pixels across, with a highlight.
Surface PaintBubble(int size, int deviceScale);

// A tall column of mixed bubbles; two of them follow one another up the left side.
constexpr int kBubbleColumnWidth = 90;
constexpr int kBubbleColumnHeight = 400;
Surface PaintBubbleColumn(int deviceScale);

}  // namespace glimmer::art
