/*
 * Builds the margin pictures by passing a fixed region for each side to the painters of water,
 * artifacts and plants. Left and right also get their plants as separate pictures, apart from the
 * background.
 */
#include "Margins.h"

#include "Artifacts.h"
#include "Plants.h"
#include "Water.h"

namespace glimmer::art {
namespace {

// Everything behind the fish in one opaque picture: the water with the sea floor over it.
Surface PaintBackground(Region region, int deviceScale) {
    Surface background = PaintWater(region, deviceScale);
    const Context cr = DrawOn(background);
    // Cairo's source holds its own reference to the surface, so the temporary picture may go at
    // the end of this statement.
    cairo_set_source_surface(cr.get(), PaintArtifacts(region, deviceScale).get(), 0, 0);
    cairo_paint(cr.get());
    return background;
}

}  // namespace

Surface PaintLeftMargin(int deviceScale) { return PaintBackground(kLeftMarginRegion, deviceScale); }
Surface PaintRightMargin(int deviceScale) { return PaintBackground(kRightMarginRegion, deviceScale); }
Surface PaintLeftMarginPlants(int deviceScale) { return PaintPlants(kLeftMarginRegion, deviceScale); }
Surface PaintRightMarginPlants(int deviceScale) { return PaintPlants(kRightMarginRegion, deviceScale); }
Surface PaintTopMargin(int deviceScale) { return PaintBackground(kTopMarginRegion, deviceScale); }
Surface PaintBottomMargin(int deviceScale) { return PaintBackground(kBottomMarginRegion, deviceScale); }

}  // namespace glimmer::art
