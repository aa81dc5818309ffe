#include "Plants.h"

#include "PlantForms.h"
#include "Seabed.h"
#include "model/StageGeometry.h"

#include <span>

namespace glimmer::art {
namespace {

enum class Growth { Seagrass, Sword, RedWeed };

struct Planting {
    Growth growth;
    double x;
    double forward;  // how far in front of the sand's far edge it is rooted
    double height, lean;
    int parts;  // blades, leaves or stems
    Colour colour;
};

constexpr Colour kEelgrass = Rgb(0x3f8a3c), kPaleGrass = Rgb(0x6aa84a), kDeepGreen = Rgb(0x2f6e3a);
constexpr Colour kSwordGreen = Rgb(0x4c9c48), kRedAlgae = Rgb(0x93303e);

// Left to right. The left edge up to x = 110 stays low so the bubble stream reads.
constexpr Planting kGarden[] = {
    {Growth::Seagrass, 160, 62, 300, 0.22, 14, kEelgrass},  {Growth::RedWeed, 214, 84, 120, 0.05, 4, kRedAlgae},
    {Growth::Sword, 268, 98, 185, 0.0, 11, kSwordGreen},    {Growth::Seagrass, 28, 112, 64, 0.35, 9, kPaleGrass},
    {Growth::Seagrass, 96, 104, 58, 0.25, 8, kPaleGrass},   {Growth::Seagrass, 450, 44, 110, 0.15, 8, kDeepGreen},
    {Growth::Seagrass, 405, 118, 46, 0.2, 7, kPaleGrass},   {Growth::RedWeed, 566, 60, 150, -0.05, 5, kRedAlgae},
    {Growth::Seagrass, 795, 50, 270, -0.2, 12, kDeepGreen}, {Growth::Seagrass, 648, 82, 330, 0.18, 15, kEelgrass},
    {Growth::Sword, 736, 108, 215, -0.05, 12, kSwordGreen}, {Growth::Seagrass, 690, 124, 44, 0.2, 7, kPaleGrass},
};

// Beyond the stage, sparser: clumps with sand between them, none reaching over the stage's edge.
constexpr Planting kGardenBeyond[] = {
    {Growth::Seagrass, -125, 70, 250, -0.12, 12, kEelgrass}, {Growth::Seagrass, -205, 120, 54, 0.2, 8, kPaleGrass},
    {Growth::RedWeed, -335, 96, 120, 0.08, 4, kRedAlgae},    {Growth::Sword, -455, 92, 190, 0.05, 11, kSwordGreen},
    {Growth::Seagrass, -590, 56, 320, 0.12, 14, kDeepGreen}, {Growth::Seagrass, -650, 116, 52, 0.25, 7, kPaleGrass},
    {Growth::Seagrass, 850, 110, 66, 0.15, 8, kPaleGrass},   {Growth::Sword, 995, 96, 170, -0.05, 11, kSwordGreen},
    {Growth::RedWeed, 1120, 80, 140, -0.05, 5, kRedAlgae},   {Growth::Seagrass, 1275, 60, 300, -0.1, 14, kEelgrass},
    {Growth::Seagrass, 1350, 118, 50, 0.2, 7, kPaleGrass},   {Growth::Seagrass, 1440, 100, 220, -0.18, 11, kDeepGreen},
};

void Plant(cairo_t* cr, Random& random, std::span<const Planting> garden) {
    for (const Planting& p : garden) {
        const Point root{p.x, SeabedAt(p.x) + p.forward};
        switch (p.growth) {
            case Growth::Seagrass: PaintSeagrass(cr, random, root, p.height, p.lean, p.parts, p.colour); break;
            case Growth::Sword: PaintSwordPlant(cr, random, root, p.height, p.lean, p.parts, p.colour); break;
            case Growth::RedWeed: PaintRedWeed(cr, random, root, p.height, p.lean, p.parts, p.colour); break;
        }
    }
}

}  // namespace

Surface PaintPlants(Region region, int deviceScale) {
    Surface plants = NewPicture(region, deviceScale);
    Context context = DrawOnRegion(plants, region);
    Random random(3), beyond(103);  // the stage's own, and the scenery's around it
    Plant(context.get(), random, kGarden);
    Plant(context.get(), beyond, kGardenBeyond);
    return plants;
}

}  // namespace glimmer::art
