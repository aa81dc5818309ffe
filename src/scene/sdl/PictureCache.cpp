#include "scene/sdl/PictureCache.h"

#include <iostream>

#include "scene/DrawingControl.h"

namespace glimmer {

namespace {
constexpr SDL_Color kKeyColour{255, 0, 255, 255};  // magenta: transparent in a bitmap without alpha
}

SDL_Surface* PictureCache::Picture(const std::string& fileName, int keyMode) {
    const auto key = std::make_pair(fileName, keyMode);
    auto found = pictures_.find(key);
    if (found == pictures_.end()) found = pictures_.emplace(key, Decode(fileName, keyMode)).first;
    return found->second.get();
}

PictureCache::SurfaceHandle PictureCache::Decode(const std::string& fileName, int keyMode) const {
    const SurfaceHandle loaded(SDL_LoadBMP(fileName.c_str()));
    if (!loaded) {
        std::cerr << "glimmerdeep: cannot read the picture " << fileName << ": " << SDL_GetError() << '\n';
        return nullptr;
    }

    // Alpha pictures keep their alpha in the back surface's channel layout, which SDL blends
    // fastest; everything else takes the back surface's own format.
    const bool withAlpha = keyMode != KeyModeOpaque && loaded->format->Amask != 0;
    const Uint32 format = withAlpha ? Uint32{SDL_PIXELFORMAT_ARGB8888} : pixelFormat_;
    SurfaceHandle picture(SDL_ConvertSurfaceFormat(loaded.get(), format, 0));
    if (!picture) {
        std::cerr << "glimmerdeep: cannot convert the picture " << fileName << ": " << SDL_GetError() << '\n';
        return nullptr;
    }

    if (keyMode == KeyModeOpaque) {
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        return picture;
    }
    if (withAlpha) {
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetColorKey(picture.get(), SDL_TRUE,
                        SDL_MapRGB(picture->format, kKeyColour.r, kKeyColour.g, kKeyColour.b));
    }
    // Run-length encoding skips the transparent runs, most of a fish or a bubble picture.
    SDL_SetSurfaceRLE(picture.get(), 1);
    return picture;
}

}  // namespace glimmer
