/*
 * Gives painters a picture of one region of the world, the boxes around the stage in which scenery
 * may lie, and colours that carry a stage shading on past its edge. A picture from NewPicture and
 * its context from DrawOnRegion must be given the same region, or the drawing lands displaced.
 * ContinuationPattern samples ColourAt into the stops of a Cairo gradient.
 */
#include "World.h"

#include <algorithm>
#include <cmath>

namespace glimmer::art {

Surface NewPicture(Region region, int deviceScale) { return NewSurface(region.width, region.height, deviceScale); }

Context DrawOnRegion(const Surface& picture, Region region) {
    Context cr = DrawOn(picture);
    // Moves the region's top left corner to the picture's origin: for a region with left at -300,
    // world x -300 falls on picture x 0.
    cairo_translate(cr.get(), -region.left, -region.top);
    return cr;
}

std::array<Box, 2> BesideStage(double top, double bottom, double clearance) {
    return {Box{kWorldLeft, top, -clearance, bottom}, Box{kStageWidth + clearance, top, kWorldRight, bottom}};
}

Box AboveStage(double clearance) { return {0, kWorldTop, kStageWidth, -clearance}; }
Box BelowStage(double clearance) { return {0, kStageHeight + clearance, kStageWidth, kWorldBottom}; }

int AsDenseAs(int count, Box stageArea, Box area) {
    const auto size = [](Box box) { return (box.right - box.left) * (box.bottom - box.top); };
    // Scales by area and rounds to the nearest whole: 30 things on 200 by 100 become 15 on 100 by
    // 100. The stage area must not be empty.
    return static_cast<int>(std::lround(count * size(area) / size(stageArea)));
}

Colour ColourAt(const Continuation& shading, double distance) {
    // Within `settle` a parabola: the stage's slope at the edge, none where it levels off.
    if (distance <= shading.settle)
        return Mix(shading.edge, shading.inside,
                   -(distance - distance * distance / (2 * shading.settle)) / shading.run);
    // The parabola's value at `settle`, so both branches meet there without a jump.
    const Colour level = Mix(shading.edge, shading.inside, -shading.settle / 2 / shading.run);
    const double t = std::clamp((distance - shading.settle) / (shading.reach - shading.settle), 0.0, 1.0);
    // Smoothstep has no slope at either end, so it leaves the level stretch and arrives at `far`
    // without a kink.
    return Mix(level, shading.far, t * t * (3 - 2 * t));
}

Pattern ContinuationPattern(const Continuation& shading, Point edge, Point outward) {
    Pattern pattern(cairo_pattern_create_linear(edge.x, edge.y, edge.x + outward.x * shading.reach,
                                                edge.y + outward.y * shading.reach));
    constexpr int kStops = 48;
    for (int i = 0; i <= kStops; ++i) {
        // Closer together near the edge, where the shading bends most.
        const double offset = std::pow(static_cast<double>(i) / kStops, 1.5);
        // With a reach of 200, stop 12 of 48 has offset 0.25 to the power 1.5, or 0.125, and takes
        // the colour 25 pixels out.
        AddStop(pattern.get(), offset, ColourAt(shading, offset * shading.reach));
    }
    return pattern;
}

}  // namespace glimmer::art
