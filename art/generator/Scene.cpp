/*
 * Builds one still picture of the aquarium by painting pictures from the gallery over one another.
 * ComposeScene works in the world's coordinates and from back to front, so the order of its calls
 * decides what hides what. Put places a single picture; PutFish looks up a fish's frame for it,
 * PutBubbles plays the stream forward to find its positions, and PutCalendar adds text to its
 * picture. Fish stand at fixed places, and the bubbles start from a fixed seed.
 */
#include "Scene.h"

#include "Random.h"
#include "World.h"
#include "model/AssetNames.h"
#include "model/StageGeometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace glimmer::art {
namespace {

struct Placement {
    int fish;  // the kind's number, 1..9
    int frame;
    double x, y;
};

// The picture's top left corner goes to (x, y). cairo_paint covers the whole clip, but outside the
// picture its source is clear and changes nothing.
void Put(cairo_t* cr, const Surface& picture, double x, double y) {
    cairo_set_source_surface(cr, picture.get(), x, y);
    cairo_paint(cr);
}

void PutFish(cairo_t* cr, const Gallery& gallery, const Placement& fish) {
    // The kinds count from 1, the prefixes from 0.
    Put(cr, gallery[FishPictureFile(kFishPicturePrefixes[static_cast<std::size_t>(fish.fish - 1)], fish.frame)], fish.x,
        fish.y);
}

struct Bubble {
    double x, y;
};

// The stream as the running scene leaves it after some seconds: bubbles rise from the
// source, wobbling sideways, and start again at the source when they leave the top.
void PutBubbles(cairo_t* cr, const Gallery& gallery) {
    // `rise` is in pixels per frame, `restartSpread` is the width of the strip in which bubbles
    // start, and `startSpacing` is the gap between them at the beginning.
    struct BubbleClass {
        std::string_view file;
        int count;
        double rise;
        int restartSpread;
        double startSpacing;
    };
    const BubbleClass classes[] = {{kBubblePictures[0], 150, 3, 16, 1.5},
                                   {kBubblePictures[1], 150, 3, 16, 4},
                                   {kBubblePictures[2], 100, 1, 11, 10}};
    // One generator serves the three kinds in turn, so a different count for one also moves the
    // bubbles of those after it.
    Random random(5);
    for (const BubbleClass& kind : classes) {
        std::vector<Bubble> bubbles;
        for (int i = 1; i <= kind.count; ++i)
            bubbles.push_back({50.0 + random.Below(kind.restartSpread), 401 + kind.startSpacing * i});
        // At rise 3 this is 900 pixels of travel, at rise 1 only 300: the third kind goes from
        // heights of 411 to 1401 up to 111 to 1101 and does not restart.
        for (int frame = 0; frame < 300; ++frame) {
            for (Bubble& bubble : bubbles) {
                const double before = bubble.y;
                bubble.y -= kind.rise;
                const int roll = random.Below(6);
                // Rolls 0 and 2 go right, 1 and 3 go left, 4 and 5 stay, so the stream wobbles
                // with no drift to one side.
                bubble.x += roll == 0 || roll == 2 ? 1 : roll == 1 || roll == 3 ? -1 : 0;
                // Tests the height before this step, so a bubble is seen above the top for a
                // frame: the first one starts at 402.5, is at -2.5 after 135 frames and restarts
                // in the 136th.
                if (before < 0) bubble = {50.0 + random.Below(kind.restartSpread), kBubbleSourceY};
            }
        }
        for (const Bubble& bubble : bubbles) Put(cr, gallery[kind.file], bubble.x, bubble.y);
    }
    Put(cr, gallery[kBubbleColumnPicture], 15, -200);
    Put(cr, gallery[kBubbleColumnPicture], 15, 201);
}

// The calendar with the texts the scene writes on it, in its colours, at the top left.
void PutCalendar(cairo_t* cr, const Gallery& gallery) {
    Put(cr, gallery[kCalendarPicture], 5, 5);
    struct Text {
        const char* words;
        double size, x, y;
        Colour colour;
    };
    const Text texts[] = {{"14", 46, 14, 36, Rgb(0xff0000)},
                          {"Tuesday", 12, 10, 30, Rgb(0xff0000)},
                          {"10:42 AM", 14, 9, 18, Rgb(0x0000ff)},
                          {"Mar", 16, 27, 6, Rgb(0xff0000)}};
    for (const Text& text : texts) {
        UseFont(cr, text.size);
        cairo_font_extents_t font;
        cairo_font_extents(cr, &font);
        SetColour(cr, text.colour);
        // cairo places text by its baseline; adding the ascent makes `y` the top of the line. The
        // ascent depends on the size, so it is read after UseFont.
        cairo_move_to(cr, text.x, text.y + font.ascent);
        cairo_show_text(cr, text.words);
    }
}

}  // namespace

Surface ComposeScene(const Gallery& gallery, Region view, bool withCalendar, int deviceScale) {
    Surface scene = NewPicture(view, deviceScale);
    Context context = DrawOnRegion(scene, view);
    cairo_t* cr = context.get();
    struct Beyond {
        std::string_view background, plants;
        Region region;
    };
    // The scenery around the stage; whatever lies outside the view is cut off.
    const Beyond beyond[] = {{kLeftMarginPicture, kLeftMarginPlantsPicture, kLeftMarginRegion},
                             {kRightMarginPicture, kRightMarginPlantsPicture, kRightMarginRegion},
                             {kTopMarginPicture, {}, kTopMarginRegion},
                             {kBottomMarginPicture, {}, kBottomMarginRegion}};
    Put(cr, gallery[kWaterPicture], 0, 0);
    for (const Beyond& margin : beyond) Put(cr, gallery[margin.background], margin.region.left, margin.region.top);
    Put(cr, gallery[kArtifactsPicture], 0, kArtifactsTop);
    // Fish 1, 3, 4, 5 on the stage, and some swimming beyond it for the wider views.
    for (const Placement& fish :
         {Placement{1, 3, 430, 70}, Placement{3, 6, 560, 170}, Placement{4, 8, 236, 262}, Placement{5, 2, 150, 120},
          Placement{1, 7, -470, 150}, Placement{4, 3, 1020, 240}, Placement{5, 9, 520, -190}})
        PutFish(cr, gallery, fish);
    PutBubbles(cr, gallery);
    // The fish and bubbles painted so far end up behind the weed, the fish painted from here on in
    // front of it.
    Put(cr, gallery[kPlantsPicture], 0, kPlantsTop);
    for (const Beyond& margin : beyond)
        if (!margin.plants.empty()) Put(cr, gallery[margin.plants], margin.region.left, margin.region.top);
    for (const Placement& fish : {Placement{6, 4, 640, 330}, Placement{7, 9, 300, 26}, Placement{7, 2, -240, 320},
                                  Placement{6, 6, 1290, 110}, Placement{3, 1, 180, -320}})
        PutFish(cr, gallery, fish);
    if (withCalendar) {
        cairo_save(cr);
        // PutCalendar draws from (0, 0). The shift has to be undone afterwards, since the fish
        // below use world coordinates.
        cairo_translate(cr, view.left, view.top);  // in the screen's corner
        PutCalendar(cr, gallery);
        cairo_restore(cr);
    }
    for (const Placement& fish : {Placement{2, 5, 380, 418}, Placement{8, 7, 560, kBottomFishTop},
                                  Placement{9, 3, 150, kBottomFishTop - 2}, Placement{9, 8, 1210, kBottomFishTop - 2}})
        PutFish(cr, gallery, fish);
    return scene;
}

}  // namespace glimmer::art
