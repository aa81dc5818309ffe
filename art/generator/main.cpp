// Draws every picture of the aquarium into the installation folder, plus a contact sheet and
// the composed scene for reviewers, also as screens of other shapes show it (beside it, named
// after their shapes).
#include "Artifacts.h"
#include "Bubbles.h"
#include "Calendar.h"
#include "ContactSheet.h"
#include "FishCatalogue.h"
#include "FishPainter.h"
#include "Gallery.h"
#include "Icon.h"
#include "Margins.h"
#include "Notices.h"
#include "Plants.h"
#include "Scene.h"
#include "Water.h"

#include "World.h"
#include "model/AssetNames.h"

#include <array>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

using namespace glimmer;
using namespace glimmer::art;

namespace {

// The settings dialog shows each kind 40 pixels wide, at these heights, kinds 1..9.
constexpr int kThumbnailWidth = 40;
constexpr int kThumbnailHeights[] = {41, 20, 36, 32, 30, 31, 31, 41, 53};

// The bubbles' widths in pixels, small to large as their pictures are listed.
constexpr std::array<int, kBubblePictures.size()> kBubbleSizes{2, 4, 6};

// The pictures the scene loads are also drawn at these device scales, each set into a
// sub-folder named after its scale (2x/, 3x/), for screens with more pixels than the stage.
constexpr int kHigherScales[] = {2, 3};

void AddFish(Gallery& gallery, const std::vector<FishKind>& kinds, int deviceScale) {
    for (std::size_t k = 0; k < kinds.size(); ++k)
        for (int frame = 1; frame <= kFishPictureFrames; ++frame)
            gallery.Add(FishPictureFile(kFishPicturePrefixes[k], frame), FishFrame(kinds[k], frame, deviceScale),
                        Storage::KeyedBitmap);
}

void AddThumbnails(Gallery& gallery, const std::vector<FishKind>& kinds, int deviceScale) {
    for (std::size_t k = 0; k < kinds.size(); ++k)
        gallery.Add(ThumbnailFile(static_cast<int>(k) + 1),
                    FishPortrait(kinds[k], kThumbnailWidth, kThumbnailHeights[k], deviceScale), Storage::KeyedBitmap);
}

Gallery DrawGallery(const std::vector<FishKind>& kinds, int deviceScale) {
    Gallery gallery;
    gallery.Add(kWaterPicture, PaintWater(kStageRegion, deviceScale), Storage::OpaqueBitmap);
    gallery.Add(kArtifactsPicture, PaintArtifacts(kStageArtifactsRegion, deviceScale), Storage::KeyedBitmap);
    gallery.Add(kPlantsPicture, PaintPlants(kStagePlantsRegion, deviceScale), Storage::KeyedBitmap);
    gallery.Add(kLeftMarginPicture, PaintLeftMargin(deviceScale), Storage::OpaqueBitmap);
    gallery.Add(kRightMarginPicture, PaintRightMargin(deviceScale), Storage::OpaqueBitmap);
    gallery.Add(kLeftMarginPlantsPicture, PaintLeftMarginPlants(deviceScale), Storage::KeyedBitmap);
    gallery.Add(kRightMarginPlantsPicture, PaintRightMarginPlants(deviceScale), Storage::KeyedBitmap);
    gallery.Add(kTopMarginPicture, PaintTopMargin(deviceScale), Storage::OpaqueBitmap);
    gallery.Add(kBottomMarginPicture, PaintBottomMargin(deviceScale), Storage::OpaqueBitmap);
    gallery.Add(kCalendarPicture, PaintCalendar(deviceScale), Storage::KeyedBitmap);
    for (std::size_t size = 0; size < kBubblePictures.size(); ++size)
        gallery.Add(kBubblePictures[size], PaintBubble(kBubbleSizes[size], deviceScale), Storage::KeyedBitmap);
    gallery.Add(kBubbleColumnPicture, PaintBubbleColumn(deviceScale), Storage::KeyedBitmap);
    AddFish(gallery, kinds, deviceScale);
    AddThumbnails(gallery, kinds, deviceScale);
    gallery.Add(kIconPicture, PaintIcon(kinds[1], deviceScale), Storage::Png);
    gallery.Add(kPreviewPicture,
                Scaled(ComposeScene(gallery, kStageRegion, false, deviceScale), kPreviewWidth, kPreviewHeight),
                Storage::OpaqueBitmap);
    gallery.Add(kTuneNoticePicture, PaintTuneNotice(deviceScale), Storage::OpaqueBitmap);
    gallery.Add(kSettingsNoticePicture,
                PaintSettingsNotice(gallery[ThumbnailFile(2)], gallery[kPreviewPicture], deviceScale),
                Storage::OpaqueBitmap);
    return gallery;
}

// Screens of other shapes, for reviewers: the stage with as much of the scenery around it as
// a 16:9, a 32:9 and a 9:16 screen show.
constexpr std::pair<std::string_view, Region> kOtherShapes[] = {
    {"16x9", {-133, 0, kStageWidth + 2 * 133, kStageHeight}},
    {"32x9", {-kWidestMargin, 0, kStageWidth + 2 * kWidestMargin, kStageHeight}},
    {"9x16", {0, -kDeepestMargin, kStageWidth, kStageHeight + 2 * kDeepestMargin}}};

// "scene.png" with "-16x9" added to its name.
std::filesystem::path SiblingOf(const std::filesystem::path& picture, std::string_view shape) {
    std::filesystem::path sibling = picture;
    return sibling.replace_filename(picture.stem().string() + "-" + std::string(shape) + picture.extension().string());
}

void WriteSceneAtScale(const std::vector<FishKind>& kinds, const std::filesystem::path& folder, int deviceScale) {
    const std::filesystem::path subfolder = folder / (std::to_string(deviceScale) + "x");
    std::filesystem::create_directories(subfolder);
    DrawGallery(kinds, deviceScale).WriteInto(subfolder, ScenePictureFiles());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " <installation folder> <contact sheet.png> <composed scene.png>\n";
        return 2;
    }
    try {
        const std::vector<FishKind> kinds = FishKinds();
        const std::filesystem::path folder = argv[1];
        // Each scale is drawn on its own thread; the larger sets take most of the time.
        std::vector<std::future<void>> higherScales;
        for (const int deviceScale : kHigherScales)
            higherScales.push_back(
                std::async(std::launch::async, WriteSceneAtScale, std::cref(kinds), folder, deviceScale));

        const Gallery gallery = DrawGallery(kinds, 1);
        const Surface scene = ComposeScene(gallery, kStageRegion, true, 1);
        gallery.WriteInto(folder);
        WritePng(argv[3], scene);
        WritePng(argv[2], ContactSheet(gallery, scene));
        for (const auto& [shape, view] : kOtherShapes)
            WritePng(SiblingOf(argv[3], shape), ComposeScene(gallery, view, true, 1));
        for (std::future<void>& written : higherScales) written.get();
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
