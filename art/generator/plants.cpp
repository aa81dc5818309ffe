/*
 * Paints the plants of the stage onto a layer of their own, which covers only the part of the
 * stage from kPlantsTop down. A fixed table gives each plant's kind, place, size and colour; the
 * painter walks through it once, roots each plant on the seabed and hands it to the function for
 * its kind.
 */
#include "plants.hpp"

#include "plant_forms.hpp"
#include "scene/SceneGeometry.h"
#include "seabed.hpp"

namespace glimmer::art {
namespace {

enum class Growth { Seagrass, Sword, RedWeed };

struct Planting {
    Growth growth;
    double x;
    double forward;  // how far in front of the sand's far edge it is rooted
    double height, lean;
    int parts;       // blades, leaves or stems
    Colour colour;
};

constexpr Colour eelgrass = rgb(0x3f8a3c), paleGrass = rgb(0x6aa84a), deepGreen = rgb(0x2f6e3a);
constexpr Colour swordGreen = rgb(0x4c9c48), redAlgae = rgb(0x93303e);

// Left to right. The left edge up to x = 110 stays low so the bubble stream reads.
constexpr Planting garden[] = {
    {Growth::Seagrass, 160, 62, 300, 0.22, 14, eelgrass},
    {Growth::RedWeed, 214, 84, 120, 0.05, 4, redAlgae},
    {Growth::Sword, 268, 98, 185, 0.0, 11, swordGreen},
    {Growth::Seagrass, 28, 112, 64, 0.35, 9, paleGrass},
    {Growth::Seagrass, 96, 104, 58, 0.25, 8, paleGrass},
    {Growth::Seagrass, 450, 44, 110, 0.15, 8, deepGreen},
    {Growth::Seagrass, 405, 118, 46, 0.2, 7, paleGrass},
    {Growth::RedWeed, 566, 60, 150, -0.05, 5, redAlgae},
    {Growth::Seagrass, 795, 50, 270, -0.2, 12, deepGreen},
    {Growth::Seagrass, 648, 82, 330, 0.18, 15, eelgrass},
    {Growth::Sword, 736, 108, 215, -0.05, 12, swordGreen},
    {Growth::Seagrass, 690, 124, 44, 0.2, 7, paleGrass},
};

}  // namespace

Surface paintPlants()
{
    Surface plants = newSurface(kStageWidth, kStageHeight - kPlantsTop);
    Context context = drawOnLayer(plants, kPlantsTop);
    cairo_t* cr = context.get();
    // One generator with a fixed seed serves the whole table in turn, so adding, removing or
    // moving an entry can also change the look of the plants after it.
    Random random(3);
    for (const Planting& p : garden) {
        // A larger forward value puts the root lower in the picture: the first entry is rooted 62
        // pixels below the seabed's height at x = 160.
        const Point root{p.x, seabedAt(p.x) + p.forward};
        // There is no default branch, so a new kind of growth paints nothing until it has a case
        // here.
        switch (p.growth) {
        case Growth::Seagrass: paintSeagrass(cr, random, root, p.height, p.lean, p.parts, p.colour); break;
        case Growth::Sword: paintSwordPlant(cr, random, root, p.height, p.lean, p.parts, p.colour); break;
        case Growth::RedWeed: paintRedWeed(cr, random, root, p.height, p.lean, p.parts, p.colour); break;
        }
    }
    return plants;
}

}  // namespace glimmer::art
