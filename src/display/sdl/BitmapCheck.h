#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "display/sdl/SurfaceHandle.h"

namespace glimmer {

struct BitmapSize {
    int width = 0;
    int height = 0;
    bool operator==(const BitmapSize&) const = default;
};

// Why a bitmap file must not be decoded: the system's reason when it cannot be opened, not a
// regular file, not a bitmap, or a header that claims more pixels than the file holds or more
// than `largest` (a run-length packed file of a few bytes may claim gigabytes). Nothing when the
// file looks sound, and then `size`, when given, holds the size its header claims.
std::optional<std::string> BitmapProblem(const std::string& fileName, BitmapSize largest, BitmapSize* size = nullptr);

// How the pixels of a bitmap are wanted: in SDL_PIXELFORMAT_RGB888 or ARGB8888, and in ARGB8888
// from a file without alpha, with `key` (when given) made wholly transparent.
struct PixelsWanted {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    std::optional<SDL_Color> key;
};

// The pixels of a bitmap file whose header passes those checks and claims exactly `size`, read
// from the file whose header was checked, so that no pixel is decoded for a picture of another
// size. nullptr otherwise, with SDL's error saying why. Plain 24-bit files and 32-bit files with
// an alpha channel in its usual place (as the art is made) are read straight into the pixels
// wanted, a block of rows at a time; any other kind through SDL's reader and converted.
// With `part` (inside the picture), the pixels of that part alone: of a plain file only the
// part's rows are read, so that a strip of a large picture costs no more than its rows; of any
// other the whole is read and the part cut out.
SurfaceHandle ReadBitmap(const std::string& fileName, BitmapSize size, const PixelsWanted& wanted = {},
                         const std::optional<SDL_Rect>& part = std::nullopt);

}  // namespace glimmer
