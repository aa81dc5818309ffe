#pragma once

#include <optional>
#include <string>

namespace glimmer {

// Why a bitmap file must not be decoded: the system's reason when it cannot be opened, not a
// regular file, not a bitmap, or a header that claims more pixels than the file holds or more
// than `largestSide` on a side (a damaged header would otherwise allocate gigabytes). Nothing
// when the file looks sound.
std::optional<std::string> BitmapProblem(const std::string& fileName, int largestSide);

}  // namespace glimmer
