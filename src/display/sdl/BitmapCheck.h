#pragma once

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

// The pixels of a bitmap file whose header passes those checks and claims exactly `size`, read
// from the file whose header was checked, so that no pixel is decoded for a picture of another
// size. nullptr otherwise, with SDL's error saying why.
SurfaceHandle ReadBitmap(const std::string& fileName, BitmapSize size);

}  // namespace glimmer
