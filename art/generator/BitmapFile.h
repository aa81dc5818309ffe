#pragma once

#include "Canvas.h"

#include <filesystem>

namespace glimmer::art {

// Sprites drawn with the transparent key: 32 bits a pixel with straight (not premultiplied)
// alpha, in a version-5 header whose channel masks tell SDL_LoadBMP there is an alpha channel.
void WriteKeyedBitmap(const std::filesystem::path& path, const Surface& picture);

// Pictures drawn opaque: plain 24 bits a pixel.
void WriteOpaqueBitmap(const std::filesystem::path& path, const Surface& picture);

}  // namespace glimmer::art
