#include "setup/Twips.h"

#include <QWidget>

namespace glimmer {

// A widget not yet shown measures on the screen its window will open on.
int Pixels(int twips, const QWidget* on) { return Pixels(twips, on->logicalDpiX()); }

QRect Pixels(const Twips& place, const QWidget* on) {
    const int dpi = on->logicalDpiX();
    return {Pixels(place.left, dpi), Pixels(place.top, dpi), Pixels(place.width, dpi), Pixels(place.height, dpi)};
}

}  // namespace glimmer
