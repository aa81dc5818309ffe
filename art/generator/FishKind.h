#pragma once

#include "Colour.h"
#include "Shape.h"

#include <vector>

namespace glimmer::art {

// A fish kind is data: shapes and colours in "body units", where the body runs from its tail
// root at x = -1 to the snout at x = +1 and y grows downwards. Every kind is drawn facing right
// and mirrored when it swims left.
enum class Facing { Right, Left };

// Where a marking is painted: on the body, on the fins, or across both (a bar that runs on into
// the fins).
enum Surfaces : unsigned { OnBody = 1, OnFins = 2, OnBoth = 3 };

struct GradientStop {
    double at = 0;
    Colour colour{};
};

struct Fin {
    std::vector<Knot> outline{};
    Point root{};             // where it joins the body; it swings about this point
    double swing = 0;         // turn at the two extremes of the stroke, in radians
    double squash = 0;        // how much shorter it looks when turned away from the viewer (0 to 1)
    bool inFront = false;     // pectoral and pelvic fins of the near side cover the body
    Colour inner{}, outer{};  // at the root and at the edge: fins are translucent
    Colour margin{};          // a band along the edge
    double marginWidth = 0;
    int rays = 10;
};

struct Marking {
    std::vector<Knot> outline{};
    Colour colour{};
    unsigned on = OnBody;
    Colour edge{};  // a thin line around it, as clownfish bands have
    double edgeWidth = 0;
};

struct Spot {
    Point centre{};
    double radius = 0;
    Colour colour{};
    unsigned on = OnBody;
    Colour ring{};  // an eye-spot's light ring
};

// A line drawn on or beside the fish: gill cover, mouth, lateral line, barbels.
struct Line {
    std::vector<Knot> path{};
    Colour colour{};
    double width = 0;    // in body units
    bool onBody = true;  // clipped to the body; barbels are not
};

struct Eye {
    Point centre{};
    double radius = 0;
    Colour iris{};
};

struct FishKind {
    Facing facing = Facing::Right;
    double length = 0;  // pixels from tail root to snout
    double bend = 0;    // how far the tail root moves at the extremes, in body units
    std::vector<Knot> body{};
    std::vector<GradientStop> bodyShade{};  // from the back (0) to the belly (1)
    std::vector<Fin> fins{};
    std::vector<Marking> markings{};  // painted in order, over the body shade
    std::vector<Spot> spots{};
    std::vector<Line> lines{};
    Eye eye{};
    double scaleSize = 0;  // size of the visible scales, in body units; 0 for a smooth skin
    Colour scaleColour = Rgb(0x000000, 0.12);
};

}  // namespace glimmer::art
