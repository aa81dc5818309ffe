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

#include "scene/AssetNames.h"

#include <array>
#include <exception>
#include <iostream>

using namespace glimmer;
using namespace glimmer::art;

namespace {

// The settings dialog shows each kind 40 pixels wide, at these heights, kinds 1..9.
constexpr int thumbnailWidth = 40;
constexpr int thumbnailHeights[] = {41, 20, 36, 32, 30, 31, 31, 41, 53};

// The bubbles' widths in pixels, small to large as their pictures are listed.
constexpr std::array<int, kBubblePictures.size()> bubbleSizes{2, 4, 6};

// The still preview of the desktop's screen-saver settings.
constexpr int previewWidth = 153;
constexpr int previewHeight = 115;

void addFish(Gallery& gallery, const std::vector<FishKind>& kinds)
{
    for (std::size_t k = 0; k < kinds.size(); ++k)
        for (int frame = 1; frame <= kFishPictureFrames; ++frame)
            gallery.add(FishPictureFile(kFishPicturePrefixes[k], frame), fishFrame(kinds[k], frame),
                        Storage::KeyedBitmap);
}

void addThumbnails(Gallery& gallery, const std::vector<FishKind>& kinds)
{
    for (std::size_t k = 0; k < kinds.size(); ++k)
        gallery.add(ThumbnailFile(static_cast<int>(k) + 1), fishPortrait(kinds[k], thumbnailWidth, thumbnailHeights[k]),
                    Storage::KeyedBitmap);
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
        gallery.add(kWaterPicture, paintWater(), Storage::OpaqueBitmap);
        gallery.add(kArtifactsPicture, paintArtifacts(), Storage::KeyedBitmap);
        gallery.add(kPlantsPicture, paintPlants(), Storage::KeyedBitmap);
        gallery.add(kCalendarPicture, paintCalendar(), Storage::KeyedBitmap);
        for (std::size_t size = 0; size < kBubblePictures.size(); ++size)
            gallery.add(kBubblePictures[size], paintBubble(bubbleSizes[size]), Storage::KeyedBitmap);
        gallery.add(kBubbleColumnPicture, paintBubbleColumn(), Storage::KeyedBitmap);
        addFish(gallery, kinds);
        addThumbnails(gallery, kinds);
        gallery.add(kIconPicture, paintIcon(kinds[1]), Storage::Png);

        const Surface scene = composeScene(gallery, true);
        gallery.add(kPreviewPicture, scaled(composeScene(gallery, false), previewWidth, previewHeight),
                    Storage::OpaqueBitmap);
        gallery.add(kTuneNoticePicture, paintTuneNotice(), Storage::OpaqueBitmap);
        gallery.add(kSettingsNoticePicture, paintSettingsNotice(gallery[ThumbnailFile(2)], gallery[kPreviewPicture]),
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
