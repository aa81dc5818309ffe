#pragma once

#include <QRect>

namespace glimmer {

// The dialog's layout is kept in twips, 15 to a device-independent pixel; Qt scales those
// pixels to the screen.
constexpr int Pixels(int twips) { return (twips + 7) / 15; }

inline QRect Twips(int left, int top, int width, int height) {
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

}  // namespace glimmer
