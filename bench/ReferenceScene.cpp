#include "ReferenceScene.h"


#include <map>

namespace {

const char* const kFishPrefixes[] = {"1Angel",  "1ClownFish", "2butterfly", "1MyFish", "2MyFish",
                                     "3MyFish", "4MyFish",    "Fisheat",    "2Fisheat"};

SDL_Surface* Load(const std::string& file, bool opaque) {
    SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
    if (!loaded) return nullptr;
    const bool alpha = !opaque && loaded->format->Amask != 0;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!alpha && !opaque) SDL_SetColorKey(picture, SDL_TRUE, SDL_MapRGB(picture->format, 255, 0, 255));
    SDL_SetSurfaceBlendMode(picture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!opaque) SDL_SetSurfaceRLE(picture, 1);
    return picture;
}

}  // namespace

ReferenceScene::ReferenceScene(const std::string& folder, bool noticeShown) {
    std::map<std::string, SDL_Surface*> byName;
    const auto load = [&](const std::string& name, bool opaque = false) {
        SDL_Surface* picture = Load(folder + name, opaque);
        pictures_.push_back(picture);
        byName[name] = picture;
    };
    for (const char* prefix : kFishPrefixes)
        for (int i = 1; i <= 10; ++i) load(prefix + std::to_string(i) + ".bmp");
    for (const char* name : {"Calendar.bmp", "plants.bmp", "artifacts.bmp", "b2x2.bmp", "b4x4.bmp", "b6x6.bmp", "BB1.bmp"})
        load(name);
    for (const char* name : {"water.bmp", "monitor.bmp", "TuneMsg.bmp"}) load(name, true);

    // The layers of one frame with everything shown, in the scene's order, the fish in the water.
    const auto place = [&](const std::string& name, int x, int y) { frame_.push_back({byName[name], x, y}); };
    place("water.bmp", 0, 0);
    place("artifacts.bmp", 0, 110);
    place("1Angel1.bmp", 120, 30);
    place("2butterfly1.bmp", 520, 80);
    place("1MyFish1.bmp", 300, 300);
    place("2MyFish1.bmp", 200, 50);
    for (int i = 0; i < 150; ++i) place("b2x2.bmp", 50 + i % 11, 4 * i);
    for (int i = 0; i < 150; ++i) place("b4x4.bmp", 50 + i % 16, 4 * i);
    for (int i = 0; i < 100; ++i) place("b6x6.bmp", 50 + i % 11, 6 * i);
    place("BB1.bmp", 15, 0);
    place("BB1.bmp", 15, 401);
    place("plants.bmp", 0, 122);
    place("3MyFish1.bmp", 600, 380);
    place("4MyFish1.bmp", 400, 15);
    place("Calendar.bmp", 5, 5);
    place("1ClownFish1.bmp", 250, 430);
    place("Fisheat1.bmp", 500, 466);
    place("2Fisheat1.bmp", 100, 460);
    place("TuneMsg.bmp", 150, 70);
    // The notice stands on top of everything, so it is the last layer.
    if (!noticeShown) frame_.pop_back();
}

ReferenceScene::~ReferenceScene() {
    for (SDL_Surface* picture : pictures_) SDL_FreeSurface(picture);
}

void ReferenceScene::Draw(SDL_Surface* back) const {
    for (const Placed& placed : frame_) {
        SDL_Rect at{placed.x, placed.y, 0, 0};
        if (placed.picture) SDL_BlitSurface(placed.picture, nullptr, back, &at);
    }
}
