// Draws every picture of the aquarium into the installation folder, plus a contact sheet and
// the composed scene for reviewers.
#include "Artifacts.h"
#include "Bubbles.h"
#include "Calendar.h"
#include "ContactSheet.h"
#include "FishCatalogue.h"
#include "FishPainter.h"
#include "Gallery.h"
#include "Icon.h"
#include "Notices.h"
#include "Plants.h"
#include "Scene.h"
#include "Water.h"

#include "scene/AssetNames.h"

#include <array>
#include <exception>
#include <iostream>

using namespace glimmer;
using namespace glimmer::art;

namespace {

// The settings dialog shows each kind 40 pixels wide, at these heights, kinds 1..9.
constexpr int kThumbnailWidth = 40;
constexpr int kThumbnailHeights[] = {41, 20, 36, 32, 30, 31, 31, 41, 53};

// The bubbles' widths in pixels, small to large as their pictures are listed.
constexpr std::array<int, kBubblePictures.size()> kBubbleSizes{2, 4, 6};

// The still preview of the desktop's screen-saver settings.
constexpr int kPreviewWidth = 153;
constexpr int kPreviewHeight = 115;

void AddFish(Gallery& gallery, const std::vector<FishKind>& kinds)
{
    for (std::size_t k = 0; k < kinds.size(); ++k)
        for (int frame = 1; frame <= kFishPictureFrames; ++frame)
            gallery.Add(FishPictureFile(kFishPicturePrefixes[k], frame), FishFrame(kinds[k], frame),
                        Storage::KeyedBitmap);
}

void AddThumbnails(Gallery& gallery, const std::vector<FishKind>& kinds)
{
    for (std::size_t k = 0; k < kinds.size(); ++k)
        gallery.Add(ThumbnailFile(static_cast<int>(k) + 1), FishPortrait(kinds[k], kThumbnailWidth, kThumbnailHeights[k]),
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
        const std::vector<FishKind> kinds = FishKinds();
        Gallery gallery;
        gallery.Add(kWaterPicture, PaintWater(), Storage::OpaqueBitmap);
        gallery.Add(kArtifactsPicture, PaintArtifacts(), Storage::KeyedBitmap);
        gallery.Add(kPlantsPicture, PaintPlants(), Storage::KeyedBitmap);
        gallery.Add(kCalendarPicture, PaintCalendar(), Storage::KeyedBitmap);
        for (std::size_t size = 0; size < kBubblePictures.size(); ++size)
            gallery.Add(kBubblePictures[size], PaintBubble(kBubbleSizes[size]), Storage::KeyedBitmap);
        gallery.Add(kBubbleColumnPicture, PaintBubbleColumn(), Storage::KeyedBitmap);
        AddFish(gallery, kinds);
        AddThumbnails(gallery, kinds);
        gallery.Add(kIconPicture, PaintIcon(kinds[1]), Storage::Png);

        const Surface scene = ComposeScene(gallery, true);
        gallery.Add(kPreviewPicture, Scaled(ComposeScene(gallery, false), kPreviewWidth, kPreviewHeight),
                    Storage::OpaqueBitmap);
        gallery.Add(kTuneNoticePicture, PaintTuneNotice(), Storage::OpaqueBitmap);
        gallery.Add(kSettingsNoticePicture, PaintSettingsNotice(gallery[ThumbnailFile(2)], gallery[kPreviewPicture]),
                    Storage::OpaqueBitmap);

        gallery.WriteInto(argv[1]);
        WritePng(argv[3], scene);
        WritePng(argv[2], ContactSheet(gallery, scene));
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
