/*
 * Paints the sea floor as one picture, from back to front, so a later call covers what an earlier
 * one left and the order of calls sets the depth. The helpers place rocks, corals and wreckage in
 * stage coordinates, with rocks set against the sand line that SeabedAt gives for their x. Two
 * generators run through the whole painting, one for the stage and one for the scenery beyond it.
 * Each painter goes on from where the last one using its generator stopped, so adding, removing or
 * reordering calls changes the shapes drawn later from the same generator.
 */
#include "Artifacts.h"

#include "Corals.h"
#include "Rocks.h"
#include "Seabed.h"
#include "SunkenObjects.h"
#include "model/StageGeometry.h"

#include <span>

namespace glimmer::art {
namespace {

constexpr Colour kGranite = Rgb(0x7d8078), kSandstone = Rgb(0x8c7c66), kBasalt = Rgb(0x5c6264);

// There is no y here: the two painters below derive the foot from SeabedAt(x), so a rock moved
// sideways stays seated in the sand.
struct RockPlace {
    double x, width, height;
    Colour tone;
    double haze;
};

// These are painted before the sand. The foot lies only 4 units below the sand line, against 22
// for the near rocks, which leaves them standing higher up.
void PaintFarRocks(cairo_t* cr, Random& random, std::span<const RockPlace> rocks) {
    for (const RockPlace& rock : rocks)
        PaintRock(cr, random, {rock.x, SeabedAt(rock.x) + 4}, rock.width, rock.height, rock.tone, rock.haze);
}

void PaintNearRocks(cairo_t* cr, Random& random, std::span<const RockPlace> rocks) {
    for (const RockPlace& rock : rocks)
        PaintRock(cr, random, {rock.x, SeabedAt(rock.x) + 22}, rock.width, rock.height, rock.tone, rock.haze);
}

// Far to near: the further rocks stand higher on the sand and paler in the water.
constexpr RockPlace kFarRocks[] = {{300, 60, 26, kGranite, 0.6},
                                   {440, 96, 40, kBasalt, 0.55},
                                   {528, 70, 30, kGranite, 0.6},
                                   {190, 50, 20, kSandstone, 0.6}};
// Kept apart from kFarRocks because these draw from the other generator; merging the lists would
// shift the random shapes on the stage.
constexpr RockPlace kFarRocksBeyond[] = {{-205, 64, 26, kGranite, 0.6},   {-400, 90, 36, kBasalt, 0.55},
                                         {-615, 70, 28, kSandstone, 0.6}, {1135, 80, 32, kGranite, 0.6},
                                         {1290, 56, 22, kSandstone, 0.6}, {1445, 100, 40, kBasalt, 0.55}};

// The reef on the right runs on beyond the stage, behind the stage's own boulders; the other
// rocks, corals and wreckage beyond the stage stand apart, with open sand between them.
void PaintReefsBeyond(cairo_t* cr, Random& random) {
    // The fans come before the boulders, which then overlap them.
    PaintSeaFan(cr, random, {905, 398}, 130, Rgb(0x7a4a9a));
    PaintSeaFan(cr, random, {1425, 410}, 110, Rgb(0xb0556a));
    PaintSeaFan(cr, random, {-445, 405}, 130, Rgb(0xa04a7a));
    const RockPlace rocks[] = {{890, 140, 150, kBasalt, 0.12},   {1005, 110, 78, kGranite, 0.08},
                               {1400, 130, 92, kGranite, 0.1},   {1335, 70, 36, kSandstone, 0.0},
                               {1245, 84, 26, kBasalt, 0.0},     {-95, 120, 62, kBasalt, 0.08},
                               {-470, 150, 104, kGranite, 0.12}, {-660, 80, 44, kSandstone, 0.05}};
    PaintNearRocks(cr, random, rocks);
    // The corals and sponges have fixed heights, not taken from SeabedAt, so moving a rock above
    // means moving its growth by hand.
    PaintBrainCoral(cr, random, {900, 350}, 64, 30, Rgb(0x9aa050));
    PaintTubeSponges(cr, random, {1015, 430}, 50, Rgb(0xc86a9a));
    PaintBranchCoral(cr, random, {1060, 472}, 40, Rgb(0xe09a5a));
    PaintBranchCoral(cr, random, {1385, 425}, 52, Rgb(0xb08ad0));
    PaintAnemone(cr, random, {1245, 486}, 58, Rgb(0x8aa0c8), Rgb(0xf4d070));
    PaintBrainCoral(cr, random, {-100, 426}, 56, 26, Rgb(0xc0906a));
    PaintBranchCoral(cr, random, {-48, 464}, 34, Rgb(0xe0866a));
    PaintTubeSponges(cr, random, {-520, 438}, 50, Rgb(0xd8a03a));
}

void PaintWreckageBeyond(cairo_t* cr, Random& random) {
    PaintCannon(cr, random, {-305, 486}, 110, 0.12);
    // Each heap follows the wreck it belongs to, so that it covers part of it. PaintSandHeap takes
    // no generator, so heaps can change without disturbing any random shape.
    PaintSandHeap(cr, -250, 60, 12);
    PaintShipsWheel(cr, random, {1170, 462}, 38, -0.35);
    PaintSandHeap(cr, 1168, 90, 18);
    // Below the stage, nearer the viewer, a flat stone in the sand.
    PaintRock(cr, random, {610, 742}, 150, 46, kSandstone, 0.0);
}

// A reef of boulders on the right, grown over with coral.
void PaintRightReef(cairo_t* cr, Random& random) {
    PaintSeaFan(cr, random, {690, 392}, 150, Rgb(0x8e3f86));
    PaintSeaFan(cr, random, {585, 440}, 90, Rgb(0xb0556a));
    // Listed from tallest and haziest to lowest and clearest, 200 units down to 38, so that each
    // boulder is painted over the one behind it.
    const RockPlace reef[] = {{770, 120, 200, kBasalt, 0.15},
                              {690, 190, 140, kGranite, 0.1},
                              {600, 120, 86, kSandstone, 0.05},
                              {545, 60, 38, kGranite, 0.0}};
    PaintNearRocks(cr, random, reef);
    PaintBranchCoral(cr, random, {768, 300}, 70, Rgb(0xb08ad0));
    PaintBrainCoral(cr, random, {690, 362}, 70, 36, Rgb(0xb8a060));
    PaintTubeSponges(cr, random, {615, 418}, 46, Rgb(0xd8803a));
    PaintBranchCoral(cr, random, {560, 462}, 34, Rgb(0xe0866a));
}

void PaintLeftReef(cairo_t* cr, Random& random) {
    // The x is written twice, as the position and for SeabedAt, and both must change together.
    PaintRock(cr, random, {22, SeabedAt(22) + 20}, 90, 78, kGranite, 0.1);
    PaintRock(cr, random, {128, SeabedAt(128) + 22}, 96, 52, kSandstone, 0.05);
    PaintBranchCoral(cr, random, {150, 452}, 40, Rgb(0xd86a7a));
}

// An anemone on a flat stone in the middle, a home for the clownfish.
void PaintAnemoneStone(cairo_t* cr, Random& random) {
    PaintRock(cr, random, {338, SeabedAt(338) + 28}, 100, 34, kBasalt, 0.0);
    PaintAnemone(cr, random, {338, 482}, 80, Rgb(0x7ab27a), Rgb(0xf0a0c8));
}

}  // namespace

Surface PaintArtifacts(Region region, int deviceScale) {
    Surface artifacts = NewPicture(region, deviceScale);
    // The region goes only to the surface and its context; the painting calls below get the same
    // coordinates whatever part is asked for.
    Context context = DrawOnRegion(artifacts, region);
    cairo_t* cr = context.get();
    // With separate generators, new scenery beyond the stage leaves the stage's own shapes as they
    // were.
    Random random(2), beyond(102);  // the stage's own, and the scenery's around it
    PaintFarRocks(cr, random, kFarRocks);
    PaintFarRocks(cr, beyond, kFarRocksBeyond);
    PaintSand(cr, random, beyond);
    PaintReefsBeyond(cr, beyond);
    PaintRightReef(cr, random);
    PaintLeftReef(cr, random);
    PaintAnemoneStone(cr, random);
    PaintAnchor(cr, random, {452, 462}, 62, -0.95);
    PaintSandHeap(cr, 500, 70, 14);
    // Tied to the bubble source, so the amphora moves with it, while the heap on the next line has
    // an x of its own.
    PaintAmphora(cr, random, {kBubbleSourceX + 2, kBubbleSourceY + 7}, 132, -0.2);
    PaintSandHeap(cr, 78, 64, 16);
    PaintWreckageBeyond(cr, beyond);
    PaintSandDetails(cr, random, beyond);
    return artifacts;
}

}  // namespace glimmer::art
