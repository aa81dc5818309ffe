#pragma once

#include "canvas.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glimmer::art {

enum class Storage { KeyedBitmap, OpaqueBitmap, Png };

struct Picture {
    std::string file;
    Surface image;
    Storage storage;
};

// Every picture made for the installation folder, in the order it was made.
class Gallery {
public:
    void add(std::string_view file, Surface image, Storage storage);
    const Surface& operator[](std::string_view file) const;
    const std::vector<Picture>& pictures() const { return pictures_; }
    void writeInto(const std::filesystem::path& folder) const;

private:
    std::vector<Picture> pictures_;
};

void writePng(const std::filesystem::path& path, const Surface& image);

}  // namespace glimmer::art
