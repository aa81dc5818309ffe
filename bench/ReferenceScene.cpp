/*
 * Loads the scene's bitmaps once and lists where each goes in a single frame; Draw then blits that
 * list from back to front. The surfaces belong to pictures_, while frame_ only borrows them, so
 * they must live as long as the scene.
 */
#include "ReferenceScene.h"

#include "model/AssetNames.h"

#include <map>
#include <string_view>

using namespace glimmer;

namespace {

// The first frame of fish kind 1..9.
std::string FirstFrameOf(int kind) {
    // Kinds count from 1 and the prefixes from 0, so kind 9 reads entry 8.
    return FishPictureFile(kFishPicturePrefixes[static_cast<std::size_t>(kind - 1)], 1);
}

// Returns null if the file cannot be loaded; otherwise the caller owns the surface.
SDL_Surface* Load(const std::string& file, bool opaque) {
    SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
    if (!loaded) return nullptr;
    // Pictures with an alpha mask keep it. Other non-opaque ones use magenta as their transparent
    // colour.
    const bool alpha = !opaque && loaded->format->Amask != 0;
    SDL_Surface* picture =
        SDL_ConvertSurfaceFormat(loaded, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!alpha && !opaque) SDL_SetColorKey(picture, SDL_TRUE, SDL_MapRGB(picture->format, 255, 0, 255));
    SDL_SetSurfaceBlendMode(picture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Run-length encoding lets blits skip transparent stretches.
    if (!opaque) SDL_SetSurfaceRLE(picture, 1);
    return picture;
}

}  // namespace

ReferenceScene::ReferenceScene(const std::string& folder, bool noticeShown) {
    std::map<std::string, SDL_Surface*> byName;
    const auto load = [&](std::string_view name, bool opaque = false) {
        SDL_Surface* picture = Load(folder + std::string(name), opaque);
        // A failed load is stored as null as well; Draw passes over it.
        pictures_.push_back(picture);
        byName[std::string(name)] = picture;
    };
    for (const std::string_view prefix : kFishPicturePrefixes)
        for (int i = 1; i <= kFishPictureFrames; ++i) load(FishPictureFile(prefix, i));
    for (const std::string_view name : {kCalendarPicture, kPlantsPicture, kArtifactsPicture, kBubblePictures[0],
                                        kBubblePictures[1], kBubblePictures[2], kBubbleColumnPicture})
        load(name);
    for (const std::string_view name : {kWaterPicture, kSettingsNoticePicture, kTuneNoticePicture}) load(name, true);

    // The layers of one frame with everything shown, in the scene's order, the fish in the water.
    const auto place = [&](std::string_view name, int x, int y) {
        frame_.push_back({byName[std::string(name)], x, y});
    };
    // Order matters from here on: whatever is placed later covers what came before.
    place(kWaterPicture, 0, 0);
    place(kArtifactsPicture, 0, 110);
    place(FirstFrameOf(1), 120, 30);
    place(FirstFrameOf(3), 520, 80);
    place(FirstFrameOf(4), 300, 300);
    place(FirstFrameOf(5), 200, 50);
    // Row 149 ends at y = 596, while x sways between 50 and 60.
    for (int i = 0; i < 150; ++i) place(kBubblePictures[0], 50 + i % 11, 4 * i);
    for (int i = 0; i < 150; ++i) place(kBubblePictures[1], 50 + i % 16, 4 * i);
    for (int i = 0; i < 100; ++i) place(kBubblePictures[2], 50 + i % 11, 6 * i);
    place(kBubbleColumnPicture, 15, 0);
    place(kBubbleColumnPicture, 15, 401);
    place(kPlantsPicture, 0, 122);
    place(FirstFrameOf(6), 600, 380);
    place(FirstFrameOf(7), 400, 15);
    place(kCalendarPicture, 5, 5);
    place(FirstFrameOf(2), 250, 430);
    place(FirstFrameOf(8), 500, 466);
    place(FirstFrameOf(9), 100, 460);
    if (noticeShown) place(kTuneNoticePicture, 150, 70);
}

ReferenceScene::~ReferenceScene() {
    for (SDL_Surface* picture : pictures_) SDL_FreeSurface(picture);
}

void ReferenceScene::Draw(SDL_Surface* back) const {
    for (const Placed& placed : frame_) {
        // SDL writes the clipped rectangle back into its target, so each blit gets a fresh one and
        // the stored position stays unchanged.
        SDL_Rect at{placed.x, placed.y, 0, 0};
        if (placed.picture) SDL_BlitSurface(placed.picture, nullptr, back, &at);
    }
}
