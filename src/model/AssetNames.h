#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace glimmer {

// The files of the installation folder that the art generator draws and the programs read.
// Adding a picture is one line here; the build and the installation follow the folder.

// The pictures the scene draws whole.
constexpr std::string_view kWaterPicture = "water.bmp";
constexpr std::string_view kPlantsPicture = "plants.bmp";
constexpr std::string_view kArtifactsPicture = "artifacts.bmp";
constexpr std::string_view kCalendarPicture = "Calendar.bmp";
constexpr std::array<std::string_view, 3> kBubblePictures{"b2x2.bmp", "b4x4.bmp", "b6x6.bmp"};  // small to large
constexpr std::string_view kBubbleColumnPicture = "BB1.bmp";
constexpr std::string_view kSettingsNoticePicture = "monitor.bmp";
constexpr std::string_view kTuneNoticePicture = "TuneMsg.bmp";

// The scenery beyond the stage on screens of other shapes. Left and right of the stage, each
// kWidestMargin wide and as high as the stage: the water, the sea floor and its rocks (opaque),
// and the plants that stand in front of the fish (keyed). Above and below, each as wide as
// the stage and kDeepestMargin high: more water, more sand (opaque).
constexpr std::string_view kLeftMarginPicture = "MarginLeft.bmp";
constexpr std::string_view kRightMarginPicture = "MarginRight.bmp";
constexpr std::string_view kLeftMarginPlantsPicture = "MarginLeftPlants.bmp";
constexpr std::string_view kRightMarginPlantsPicture = "MarginRightPlants.bmp";
constexpr std::string_view kTopMarginPicture = "MarginTop.bmp";
constexpr std::string_view kBottomMarginPicture = "MarginBottom.bmp";

// The fish: kinds 1..9 in the order of their numbers, each drawn in the frames prefix1.bmp ..
// prefix10.bmp.
constexpr std::array<std::string_view, 9> kFishPicturePrefixes{
    "1Angel", "1ClownFish", "2butterfly", "1MyFish", "2MyFish", "3MyFish", "4MyFish", "Fisheat", "2Fisheat"};
constexpr int kFishPictureFrames = 10;

inline std::string FishPictureFile(std::string_view prefix, int frame) {
    return std::string(prefix) + std::to_string(frame) + ".bmp";
}

// What the settings dialog and the desktop show: a thumbnail of each fish kind 1..9, the
// still preview of the aquarium, and the programs' icon.
inline std::string ThumbnailFile(int kind) { return "thumb" + std::to_string(kind) + ".bmp"; }
constexpr std::string_view kPreviewPicture = "preview.bmp";
constexpr int kPreviewWidth = 153;
constexpr int kPreviewHeight = 115;
constexpr std::string_view kIconPicture = "icon.png";

// The programs beside the pictures: the settings dialog that "Pelmora1 /c" becomes, the help
// viewer, and the watcher that "Pelmora1 --watch" becomes (small: it links none of the scene's
// libraries).
constexpr std::string_view kSettingsProgram = "Setup";
constexpr std::string_view kHelpProgram = "Help";
constexpr std::string_view kWatcherProgram = "Watcher";

// The bubbling sound, played in a loop.
constexpr std::string_view kBubbleSoundFile = "bubbles1.wav";

// Every picture the scene loads; these are also drawn at higher resolutions.
inline std::vector<std::string> ScenePictureFiles() {
    std::vector<std::string> files{std::string(kWaterPicture),
                                   std::string(kPlantsPicture),
                                   std::string(kArtifactsPicture),
                                   std::string(kCalendarPicture),
                                   std::string(kBubbleColumnPicture),
                                   std::string(kSettingsNoticePicture),
                                   std::string(kTuneNoticePicture),
                                   std::string(kLeftMarginPicture),
                                   std::string(kRightMarginPicture),
                                   std::string(kLeftMarginPlantsPicture),
                                   std::string(kRightMarginPlantsPicture),
                                   std::string(kTopMarginPicture),
                                   std::string(kBottomMarginPicture)};
    for (const std::string_view bubble : kBubblePictures) files.emplace_back(bubble);
    for (const std::string_view prefix : kFishPicturePrefixes)
        for (int frame = 1; frame <= kFishPictureFrames; ++frame) files.push_back(FishPictureFile(prefix, frame));
    return files;
}

}  // namespace glimmer
