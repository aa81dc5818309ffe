#pragma once

#include "Random.h"

#include <cairo.h>

#include <span>
#include <vector>

namespace glimmer::art {

struct Point {
    double x = 0, y = 0;
};

// A point an outline passes through; at a sharp knot the outline turns a corner instead of curving.
struct Knot {
    double x = 0, y = 0;
    bool sharp = false;
};

using Polyline = std::vector<Point>;

// The smooth curve through the knots (Catmull-Rom), as a dense polyline. A closed outline
// returns to its first knot.
Polyline SmoothClosed(std::span<const Knot> knots);
Polyline SmoothOpen(std::span<const Knot> knots);

Polyline Ellipse(Point centre, double radiusX, double radiusY);

// A pebble-like outline: an ellipse whose radius wanders by up to `roughness` (a fraction).
Polyline LumpyEllipse(Random& random, Point centre, double radiusX, double radiusY, double roughness);

// Adds the polyline to the current path of `cr` as one sub-path.
void Trace(cairo_t* cr, const Polyline& points, bool closed);

struct Box {
    double left, top, right, bottom;
};
Box BoundsOf(const Polyline& points);

}  // namespace glimmer::art
