#include "Plants.h"

#include "PlantForms.h"
#include "Seabed.h"
#include "model/StageGeometry.h"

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

}  // namespace

Surface PaintPlants(int deviceScale) {
    Surface plants = NewSurface(kStageWidth, kStageHeight - kPlantsTop, deviceScale);
    Context context = DrawOnLayer(plants, kPlantsTop);
    cairo_t* cr = context.get();
    Random random(3);
    for (const Planting& p : kGarden) {
        const Point root{p.x, SeabedAt(p.x) + p.forward};
        switch (p.growth) {
            case Growth::Seagrass: PaintSeagrass(cr, random, root, p.height, p.lean, p.parts, p.colour); break;
            case Growth::Sword: PaintSwordPlant(cr, random, root, p.height, p.lean, p.parts, p.colour); break;
            case Growth::RedWeed: PaintRedWeed(cr, random, root, p.height, p.lean, p.parts, p.colour); break;
        }
    }
    return plants;
}

}  // namespace glimmer::art
