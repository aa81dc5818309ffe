#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace glimmer {

// The decoded pictures of the scene: one per file and way of drawing it, however many
// sprites show it (the 400 bubbles share three), converted once for fast blits into the
// back surface.
class PictureCache {
public:
    // pixelFormat: the SDL pixel format of the surface the pictures are drawn into.
    explicit PictureCache(Uint32 pixelFormat) : pixelFormat_(pixelFormat) {}

    void SetTargetFormat(Uint32 pixelFormat) { pixelFormat_ = pixelFormat; }
    // Files that do not exist go unnamed: their folder is missing, which has been said.
    void SetFolderMissing();

    // The picture of a bitmap file, drawn the `keyMode` way: KeyModeTransparent with the
    // bitmap's alpha channel, or keyed on magenta when it has none; KeyModeOpaque covering
    // everything. nullptr when the file is missing, unreadable or claims an absurd size;
    // standard error names the first file that fails for each distinct reason.
    SDL_Surface* Picture(const std::string& fileName, int keyMode);

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    SurfaceHandle Decode(const std::string& fileName, int keyMode);
    // Many files missing for one reason (an empty installation folder) make one line.
    void Report(const std::string& what, const std::string& fileName, const std::string& reason);

    Uint32 pixelFormat_;
    // A file that failed keeps its empty entry, so it is reported and tried only once.
    std::map<std::pair<std::string, int>, SurfaceHandle> pictures_;
    std::set<std::string> reportedReasons_;
};

}  // namespace glimmer
