#pragma once

#include "Canvas.h"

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
    void Add(std::string_view file, Surface image, Storage storage);
    const Surface& operator[](std::string_view file) const;
    const std::vector<Picture>& Pictures() const { return pictures_; }
    void WriteInto(const std::filesystem::path& folder) const;
    // Only the named pictures.
    void WriteInto(const std::filesystem::path& folder, const std::vector<std::string>& files) const;

private:
    const Picture& Find(std::string_view file) const;

    std::vector<Picture> pictures_;
};

void WritePng(const std::filesystem::path& path, const Surface& image);

}  // namespace glimmer::art
