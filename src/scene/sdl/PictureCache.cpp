#include "scene/sdl/PictureCache.h"

#include <cerrno>
#include <cstring>

#include "platform/StandardError.h"
#include "scene/DrawingControl.h"
#include "scene/sdl/BitmapCheck.h"

namespace glimmer {

namespace {
constexpr SDL_Color kKeyColour{255, 0, 255, 255};  // magenta: transparent in a bitmap without alpha
// The scene's largest picture is the 800 x 600 background; a header that claims far more is damaged.
constexpr int kLargestSide = 8192;
}

SDL_Surface* PictureCache::Picture(const std::string& fileName, int keyMode) {
    const auto key = std::make_pair(fileName, keyMode);
    auto found = pictures_.find(key);
    if (found == pictures_.end()) found = pictures_.emplace(key, Decode(fileName, keyMode)).first;
    return found->second.get();
}

PictureCache::SurfaceHandle PictureCache::Decode(const std::string& fileName, int keyMode) {
    if (const auto problem = BitmapProblem(fileName, kLargestSide)) {
        Report("cannot read the picture", fileName, *problem);
        return nullptr;
    }
    const SurfaceHandle loaded(SDL_LoadBMP(fileName.c_str()));
    if (!loaded) {
        Report("cannot read the picture", fileName, SDL_GetError());
        return nullptr;
    }

    // Alpha pictures keep their alpha in the back surface's channel layout, which SDL blends
    // fastest; everything else takes the back surface's own format.
    const bool withAlpha = keyMode != KeyModeOpaque && loaded->format->Amask != 0;
    const Uint32 format = withAlpha ? Uint32{SDL_PIXELFORMAT_ARGB8888} : pixelFormat_;
    SurfaceHandle picture(SDL_ConvertSurfaceFormat(loaded.get(), format, 0));
    if (!picture) {
        Report("cannot convert the picture", fileName, SDL_GetError());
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

void PictureCache::SetFolderMissing() { reportedReasons_.insert(std::strerror(ENOENT)); }

void PictureCache::Report(const std::string& what, const std::string& fileName, const std::string& reason) {
    if (!reportedReasons_.insert(reason).second) return;
    SayOnStandardError(what, ' ', fileName, ": ", reason);
}

}  // namespace glimmer
