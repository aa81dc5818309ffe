#pragma once

#include "Canvas.h"
#include "Shape.h"
#include "model/StageGeometry.h"

#include <array>

namespace glimmer::art {

// The aquarium is one world in stage coordinates: the stage, and beyond its edges the scenery
// as far as the widest and the tallest screens show it. Each picture shows one region of it,
// drawn by the same painters over the whole world, so that neighbouring pictures meet without a
// seam. The painters draw the stage's things with the stage's own random numbers and all that
// lies beyond with separate ones, and keep it clear of the stage, so the scenery never changes
// the stage's pictures.
struct Region {
    int left, top, width, height;
};

constexpr Region kStageRegion{0, 0, kStageWidth, kStageHeight};
constexpr Region kLeftMarginRegion{-kWidestMargin, 0, kWidestMargin, kStageHeight};
constexpr Region kRightMarginRegion{kStageWidth, 0, kWidestMargin, kStageHeight};
constexpr Region kTopMarginRegion{0, -kDeepestMargin, kStageWidth, kDeepestMargin};
constexpr Region kBottomMarginRegion{0, kStageHeight, kStageWidth, kDeepestMargin};

constexpr double kWorldLeft = -kWidestMargin, kWorldRight = kStageWidth + kWidestMargin;
constexpr double kWorldTop = -kDeepestMargin, kWorldBottom = kStageHeight + kDeepestMargin;

// A transparent picture of `region`, and a context that draws on it in world coordinates.
Surface NewPicture(Region region, int deviceScale);
Context DrawOnRegion(const Surface& picture, Region region);

// Where the scenery scatters its small things: beyond the stage on its left and right between
// heights `top` and `bottom`, above it, and below it, each kept `clearance` pixels from the
// stage so that nothing drawn there reaches into the stage's own pictures.
std::array<Box, 2> BesideStage(double top, double bottom, double clearance);
Box AboveStage(double clearance);
Box BelowStage(double clearance);

// How many things `area` holds when it is as thickly strewn as `stageArea` with `count`.
int AsDenseAs(int count, Box stageArea, Box area);

// A shading that changes steadily where the stage's picture ends, carried on beyond it: at
// first it keeps changing as it did, it levels off `settle` pixels out and then eases to `far`,
// reached `reach` pixels out, so that neither its colour nor its slope jumps at the edge.
struct Continuation {
    Colour edge;    // at the stage's edge
    Colour inside;  // `run` pixels back inside the stage
    double run, settle;
    Colour far;
    double reach;
};

Colour ColourAt(const Continuation& shading, double distance);

// The continuation as a linear pattern starting at `edge` and running outwards along `outward`
// (a unit vector).
Pattern ContinuationPattern(const Continuation& shading, Point edge, Point outward);

}  // namespace glimmer::art
