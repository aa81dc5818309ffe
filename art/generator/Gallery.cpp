/*
 * Keeps finished pictures under their file names and writes them to a folder in the format each
 * was added with. Lookup by name goes through Find, and both WriteInto forms end in the same
 * Write.
 */
#include "Gallery.h"

#include "BitmapFile.h"

#include <algorithm>
#include <stdexcept>

namespace glimmer::art {
namespace {

void Write(const std::filesystem::path& folder, const Picture& picture) {
    const std::filesystem::path path = folder / picture.file;
    switch (picture.storage) {
        case Storage::KeyedBitmap: WriteKeyedBitmap(path, picture.image); break;
        case Storage::OpaqueBitmap: WriteOpaqueBitmap(path, picture.image); break;
        case Storage::Png: WritePng(path, picture.image); break;
    }
}

}  // namespace

void Gallery::Add(std::string_view file, Surface image, Storage storage) {
    pictures_.push_back({std::string(file), std::move(image), storage});
}

// The reference points into pictures_, so a later Add may invalidate it.
const Surface& Gallery::operator[](std::string_view file) const { return Find(file).image; }

const Picture& Gallery::Find(std::string_view file) const {
    // Searches in the order of adding, so the first picture of that name is found.
    const auto found = std::ranges::find(pictures_, file, &Picture::file);
    if (found == pictures_.end()) throw std::logic_error("no picture named " + std::string(file));
    return *found;
}

void Gallery::WriteInto(const std::filesystem::path& folder) const {
    for (const Picture& picture : pictures_) Write(folder, picture);
}

void Gallery::WriteInto(const std::filesystem::path& folder, const std::vector<std::string>& files) const {
    // An unknown name throws here, after the files named before it have been written.
    for (const std::string& file : files) Write(folder, Find(file));
}

void WritePng(const std::filesystem::path& path, const Surface& image) {
    if (cairo_surface_write_to_png(image.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace glimmer::art
