#pragma once

#include "Canvas.h"
#include "FishKind.h"

namespace glimmer::art {

// Frames 1 and 10 are the two extremes of one swim stroke; the scene plays 1..10 and back.
constexpr int kFramesPerStroke = 10;
double StrokePhase(int frame);

// Draws the kind facing right, centred on its body, in body units (the caller scales).
// Phase +1 and -1 are the two extremes of the stroke, 0 its middle.
void PaintFish(cairo_t* cr, const FishKind& kind, double phase);

// The space the fish takes over a whole stroke, in body units, facing right.
Box StrokeExtent(const FishKind& kind);

// One frame as a sprite just large enough for the whole stroke, facing the way the kind swims.
Surface FishFrame(const FishKind& kind, int frame, int deviceScale);

// The fish in mid-stroke, as large as fits into the given picture, facing the way it swims.
Surface FishPortrait(const FishKind& kind, int width, int height, int deviceScale);

}  // namespace glimmer::art
