#pragma once

#include <QColor>

class QFrame;

namespace glimmer {

// Gives `frame` (a box, a text view, a tree) a plain border of one pixel in `colour` that stays
// whole at every device pixel ratio. Qt places a widget at a fractional device pixel when the
// ratio is not whole (QT_SCALE_FACTOR=1.25) and rounds its clip; a border filled on the
// widget's outermost pixel, as the styles draw it, then falls outside the clip on some sides.
void SetPlainFrame(QFrame* frame, QColor colour);

}  // namespace glimmer
