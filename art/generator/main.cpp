// Draws every picture of the aquarium into the installation folder, plus a contact sheet and
// the composed scene for reviewers.
#include "artifacts.hpp"
#include "bubbles.hpp"
#include "calendar.hpp"
#include "contact_sheet.hpp"
#include "fish_catalogue.hpp"
#include "fish_painter.hpp"
#include "gallery.hpp"
#include "icon.hpp"
#include "notices.hpp"
#include "plants.hpp"
#include "scene.hpp"
#include "water.hpp"

#include <exception>
#include <iostream>

using namespace glimmer::art;

namespace {

// The settings dialog shows each kind 40 pixels wide, at these heights, kinds 1..9.
constexpr int thumbnailWidth = 40;
constexpr int thumbnailHeights[] = {41, 20, 36, 32, 30, 31, 31, 41, 53};

// The still preview of the desktop's screen-saver settings.
constexpr int previewWidth = 153;
constexpr int previewHeight = 115;

void addFish(Gallery& gallery, const std::vector<FishKind>& kinds)
{
    for (const FishKind& kind : kinds)
        for (int frame = 1; frame <= framesPerStroke; ++frame)
            gallery.add(std::string(kind.prefix) + std::to_string(frame) + ".bmp", fishFrame(kind, frame),
                        Storage::KeyedBitmap);
}

void addThumbnails(Gallery& gallery, const std::vector<FishKind>& kinds)
{
    for (std::size_t k = 0; k < kinds.size(); ++k)
        gallery.add("thumb" + std::to_string(k + 1) + ".bmp",
                    fishPortrait(kinds[k], thumbnailWidth, thumbnailHeights[k]), Storage::KeyedBitmap);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " <installation folder> <contact sheet.png> <composed scene.png>\n";
        return 2;
    }
    try {
        const std::vector<FishKind> kinds = fishKinds();
        Gallery gallery;
        gallery.add("water.bmp", paintWater(), Storage::OpaqueBitmap);
        gallery.add("artifacts.bmp", paintArtifacts(), Storage::KeyedBitmap);
        gallery.add("plants.bmp", paintPlants(), Storage::KeyedBitmap);
        gallery.add("Calendar.bmp", paintCalendar(), Storage::KeyedBitmap);
        for (const int size : {2, 4, 6})
            gallery.add("b" + std::to_string(size) + "x" + std::to_string(size) + ".bmp", paintBubble(size),
                        Storage::KeyedBitmap);
        gallery.add("BB1.bmp", paintBubbleColumn(), Storage::KeyedBitmap);
        addFish(gallery, kinds);
        addThumbnails(gallery, kinds);
        gallery.add("icon.png", paintIcon(kinds[1]), Storage::Png);

        const Surface scene = composeScene(gallery, true);
        gallery.add("preview.bmp", scaled(composeScene(gallery, false), previewWidth, previewHeight),
                    Storage::OpaqueBitmap);
        gallery.add("TuneMsg.bmp", paintTuneNotice(), Storage::OpaqueBitmap);
        gallery.add("monitor.bmp", paintSettingsNotice(gallery["thumb2.bmp"], gallery["preview.bmp"]),
                    Storage::OpaqueBitmap);

        gallery.writeInto(argv[1]);
        writePng(argv[3], scene);
        writePng(argv[2], contactSheet(gallery, scene));
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
