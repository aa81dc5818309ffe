#pragma once

#include "Canvas.h"

namespace glimmer::art {

// A small desk-calendar page. The scene writes on it, relative to its top-left corner: the month
// at (22, 1) and the time at (4, 13) on the header band, the weekday at (5, 25) and the large day
// number at (9, 31) on the page, all in strong red and blue, so both stay pale.
constexpr int kCalendarWidth = 65;
constexpr int kCalendarHeight = 85;
Surface PaintCalendar(int deviceScale);

}  // namespace glimmer::art
