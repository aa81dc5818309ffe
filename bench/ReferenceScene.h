#pragma once

#include <SDL.h>

#include <string>
#include <vector>

// The bare reference the scene is measured against: the same 100 bitmap files, decoded
// and converted the plain SDL way, blitted at the scene's positions into one surface.
// No scene logic, no drawing-control layer.
class ReferenceScene {
public:
    // folder ends with a slash. noticeShown: the first-run notice stands on top, as on the first runs.
    explicit ReferenceScene(const std::string& folder, bool noticeShown = true);
    ~ReferenceScene();
    void Draw(SDL_Surface* back) const;

private:
    struct Placed {
        SDL_Surface* picture;
        int x, y;
    };
    std::vector<SDL_Surface*> pictures_;  // every file, loaded once
    std::vector<Placed> frame_;           // what one frame draws, in order
};
