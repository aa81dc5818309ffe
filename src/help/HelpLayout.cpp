/*
 * Keeps the heading fixed while the tree grows in height and the view both ways: at the start size
 * of 11250 by 6700 the tree is 5750 high and the view 8250 by 6050.
 */
#include "help/HelpLayout.h"

#include <algorithm>

namespace glimmer {

HelpLayout LayoutForWindow(int outerWidth, int outerHeight) {
    const auto atLeastZero = [](int size) { return std::max(size, 0); };
    return {
        .heading = {90, 45, 2955, 315},
        .tree = {75, 390, 2655, atLeastZero(outerHeight - 950)},
        .view = {2835, 90, atLeastZero(outerWidth - 3000), atLeastZero(outerHeight - 650)},
    };
}

}  // namespace glimmer
