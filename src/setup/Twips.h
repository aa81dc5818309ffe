#pragma once

#include <QRect>

class QWidget;

namespace glimmer {

// A place in the dialog's layout, in twips (1440 to the inch) within its container.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Twips become Qt's device-independent pixels at the screen's logical DPI, to the nearest pixel:
// 15 twips a pixel at 96 dots per inch, which Qt then multiplies by the device pixel ratio
// (Xft.dpi, QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS). Where the desktop carries its scale in the
// logical DPI instead (a rounding policy that keeps the ratio whole, QT_FONT_DPI), the layout
// grows with it as the fonts given in points do.
constexpr int Pixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }
int Pixels(int twips, const QWidget* on);
QRect Pixels(const Twips& place, const QWidget* on);

}  // namespace glimmer
