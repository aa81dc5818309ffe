#include "Artifacts.h"

#include "Corals.h"
#include "Rocks.h"
#include "Seabed.h"
#include "SunkenObjects.h"
#include "model/StageGeometry.h"

namespace glimmer::art {
namespace {

constexpr Colour kGranite = Rgb(0x7d8078), kSandstone = Rgb(0x8c7c66), kBasalt = Rgb(0x5c6264);

struct RockPlace {
    double x, width, height;
    Colour tone;
    double haze;
};

// Far to near: the further rocks stand higher on the sand and paler in the water.
void PaintFarRocks(cairo_t* cr, Random& random) {
    const RockPlace far[] = {{300, 60, 26, kGranite, 0.6},
                             {440, 96, 40, kBasalt, 0.55},
                             {528, 70, 30, kGranite, 0.6},
                             {190, 50, 20, kSandstone, 0.6}};
    for (const RockPlace& rock : far)
        PaintRock(cr, random, {rock.x, SeabedAt(rock.x) + 4}, rock.width, rock.height, rock.tone, rock.haze);
}

// A reef of boulders on the right, grown over with coral.
void PaintRightReef(cairo_t* cr, Random& random) {
    PaintSeaFan(cr, random, {690, 392}, 150, Rgb(0x8e3f86));
    PaintSeaFan(cr, random, {585, 440}, 90, Rgb(0xb0556a));
    const RockPlace reef[] = {{770, 120, 200, kBasalt, 0.15},
                              {690, 190, 140, kGranite, 0.1},
                              {600, 120, 86, kSandstone, 0.05},
                              {545, 60, 38, kGranite, 0.0}};
    for (const RockPlace& rock : reef)
        PaintRock(cr, random, {rock.x, SeabedAt(rock.x) + 22}, rock.width, rock.height, rock.tone, rock.haze);
    PaintBranchCoral(cr, random, {768, 300}, 70, Rgb(0xb08ad0));
    PaintBrainCoral(cr, random, {690, 362}, 70, 36, Rgb(0xb8a060));
    PaintTubeSponges(cr, random, {615, 418}, 46, Rgb(0xd8803a));
    PaintBranchCoral(cr, random, {560, 462}, 34, Rgb(0xe0866a));
}

void PaintLeftReef(cairo_t* cr, Random& random) {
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

Surface PaintArtifacts(int deviceScale) {
    Surface artifacts = NewSurface(kStageWidth, kStageHeight - kArtifactsTop, deviceScale);
    Context context = DrawOnLayer(artifacts, kArtifactsTop);
    cairo_t* cr = context.get();
    Random random(2);
    PaintFarRocks(cr, random);
    PaintSand(cr, random);
    PaintRightReef(cr, random);
    PaintLeftReef(cr, random);
    PaintAnemoneStone(cr, random);
    PaintAnchor(cr, random, {452, 462}, 62, -0.95);
    PaintSandHeap(cr, 500, 70, 14);
    PaintAmphora(cr, random, {kBubbleSourceX + 2, kBubbleSourceY + 7}, 132, -0.2);
    PaintSandHeap(cr, 78, 64, 16);
    PaintSandDetails(cr, random);
    return artifacts;
}

}  // namespace glimmer::art
