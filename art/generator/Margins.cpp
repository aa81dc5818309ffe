#include "Margins.h"

#include "model/StageGeometry.h"

namespace glimmer::art {
namespace {

// Placeholder scenery: plain water and sand, until the margins are painted.
Surface PaintPlain(int width, int height, double sandLine, int deviceScale) {
    Surface margin = NewSurface(width, height, deviceScale);
    const Context cr = DrawOn(margin);
    SetColour(cr.get(), Rgb(0x1d6790));
    cairo_paint(cr.get());
    cairo_rectangle(cr.get(), 0, sandLine, width, height - sandLine);
    SetColour(cr.get(), Rgb(0xc8b48a));
    cairo_fill(cr.get());
    return margin;
}

}  // namespace

Surface PaintLeftMargin(int deviceScale) { return PaintPlain(kWidestMargin, kStageHeight, kSandLine, deviceScale); }
Surface PaintRightMargin(int deviceScale) { return PaintPlain(kWidestMargin, kStageHeight, kSandLine, deviceScale); }
Surface PaintLeftMarginPlants(int deviceScale) { return NewSurface(kWidestMargin, kStageHeight, deviceScale); }
Surface PaintRightMarginPlants(int deviceScale) { return NewSurface(kWidestMargin, kStageHeight, deviceScale); }
Surface PaintTopMargin(int deviceScale) { return PaintPlain(kStageWidth, kDeepestMargin, kDeepestMargin, deviceScale); }
Surface PaintBottomMargin(int deviceScale) { return PaintPlain(kStageWidth, kDeepestMargin, 0, deviceScale); }

}  // namespace glimmer::art
