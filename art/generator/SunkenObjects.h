#pragma once

#include "Random.h"
#include "Shape.h"

#include <cairo.h>

namespace glimmer::art {

// A wine jar from an old wreck, leaning, its foot in the sand; air escapes from its mouth.
void PaintAmphora(cairo_t* cr, Random& random, Point mouth, double height, double lean);

// A ship's anchor lying on the sea floor, half sunk into the sand.
void PaintAnchor(cairo_t* cr, Random& random, Point ring, double size, double turn);

// An old ship's cannon lying on the sand, its breech at `breech`, the barrel `length` long and
// turned by `turn` from pointing right.
void PaintCannon(cairo_t* cr, Random& random, Point breech, double length, double turn);

// A ship's wheel standing slanted in the sand, its lower rim sunk.
void PaintShipsWheel(cairo_t* cr, Random& random, Point hub, double radius, double slant);

}  // namespace glimmer::art
