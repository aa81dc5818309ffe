#pragma once

#include <optional>
#include <string>

namespace glimmer {

// Why a bitmap file must not be decoded: the system's reason when it cannot be opened, not a
// regular file, not a bitmap, or a header that claims more pixels than the file holds or more
// than `largestSide` on a side (a damaged header would otherwise allocate gigabytes). Nothing
// when the file looks sound, and then `size`, when given, holds the size its header claims.
struct BitmapSize {
    int width = 0;
    int height = 0;
    bool operator==(const BitmapSize&) const = default;
};
std::optional<std::string> BitmapProblem(const std::string& fileName, int largestSide, BitmapSize* size = nullptr);

}  // namespace glimmer
