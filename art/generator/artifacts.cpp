/*
 * Paints the sea floor layer from back to front: far rocks, sand, the two reefs, the anemone's
 * stone, then the sunken objects with sand heaped against them. Each step is drawn over the ones
 * before it, so the order of the calls in paintArtifacts decides what hides what. The painters
 * that take a Random share one generator, which ties their results to that order too.
 */
#include "artifacts.hpp"

#include "corals.hpp"
#include "rocks.hpp"
#include "scene/SceneGeometry.h"
#include "seabed.hpp"
#include "sunken_objects.hpp"

namespace glimmer::art {
namespace {

constexpr Colour granite = rgb(0x7d8078), sandstone = rgb(0x8c7c66), basalt = rgb(0x5c6264);

struct RockPlace {
    double x, width, height;
    Colour tone;
    double haze;
};

// Far to near: the further rocks stand higher on the sand and paler in the water.
void paintFarRocks(cairo_t* cr, Random& random)
{
    const RockPlace far[] = {{300, 60, 26, granite, 0.6}, {440, 96, 40, basalt, 0.55}, {528, 70, 30, granite, 0.6},
                             {190, 50, 20, sandstone, 0.6}};
    // Feet are set 4 pixels lower than seabedAt gives, and the sand is painted after these rocks.
    for (const RockPlace& rock : far) paintRock(cr, random, {rock.x, seabedAt(rock.x) + 4}, rock.width, rock.height, rock.tone, rock.haze);
}

// A reef of boulders on the right, grown over with coral.
void paintRightReef(cairo_t* cr, Random& random)
{
    // The fans come before the boulders, which are then drawn over them where they overlap.
    paintSeaFan(cr, random, {690, 392}, 150, rgb(0x8e3f86));
    paintSeaFan(cr, random, {585, 440}, 90, rgb(0xb0556a));
    // Listed from back to front, with the haze falling from 0.15 to none.
    const RockPlace reef[] = {{770, 120, 200, basalt, 0.15}, {690, 190, 140, granite, 0.1},
                              {600, 120, 86, sandstone, 0.05}, {545, 60, 38, granite, 0.0}};
    for (const RockPlace& rock : reef)
        paintRock(cr, random, {rock.x, seabedAt(rock.x) + 22}, rock.width, rock.height, rock.tone, rock.haze);
    // Corals and sponges stand at fixed points, while the rocks follow seabedAt. Moving a rock or
    // changing its height means moving its growth by hand.
    paintBranchCoral(cr, random, {768, 300}, 70, rgb(0xb08ad0));
    paintBrainCoral(cr, random, {690, 362}, 70, 36, rgb(0xb8a060));
    paintTubeSponges(cr, random, {615, 418}, 46, rgb(0xd8803a));
    paintBranchCoral(cr, random, {560, 462}, 34, rgb(0xe0866a));
}

void paintLeftReef(cairo_t* cr, Random& random)
{
    paintRock(cr, random, {22, seabedAt(22) + 20}, 90, 78, granite, 0.1);
    paintRock(cr, random, {128, seabedAt(128) + 22}, 96, 52, sandstone, 0.05);
    paintBranchCoral(cr, random, {150, 452}, 40, rgb(0xd86a7a));
}

// An anemone on a flat stone in the middle, a home for the clownfish.
void paintAnemoneStone(cairo_t* cr, Random& random)
{
    paintRock(cr, random, {338, seabedAt(338) + 28}, 100, 34, basalt, 0.0);
    paintAnemone(cr, random, {338, 482}, 80, rgb(0x7ab27a), rgb(0xf0a0c8));
}

}  // namespace

Surface paintArtifacts()
{
    // The layer leaves out everything above kArtifactsTop; drawOnLayer lets the painters keep
    // using screen coordinates.
    Surface artifacts = newSurface(kStageWidth, kStageHeight - kArtifactsTop);
    Context context = drawOnLayer(artifacts, kArtifactsTop);
    cairo_t* cr = context.get();
    // A painter that takes more or fewer numbers than before changes the look of those called
    // after it.
    Random random(2);
    paintFarRocks(cr, random);
    paintSand(cr, random);
    paintRightReef(cr, random);
    paintLeftReef(cr, random);
    paintAnemoneStone(cr, random);
    paintAnchor(cr, random, {452, 462}, 62, -0.95);
    // Painted after the anchor so that the sand lies over it. Sand heaps take no random numbers,
    // so they leave the other painters' results alone.
    paintSandHeap(cr, 500, 70, 14);
    // The amphora follows the bubble source, but the heap after it is at a fixed x of 78 and would
    // stay behind if the source moved.
    paintAmphora(cr, random, {kBubbleSourceX + 2, kBubbleSourceY + 7}, 132, -0.2);
    paintSandHeap(cr, 78, 64, 16);
    paintSandDetails(cr, random);
    return artifacts;
}

}  // namespace glimmer::art
