#include "display/sdl/BitmapPart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace glimmer {

namespace {

// The file header (14 bytes) and the info header up to the size of the pixel data.
constexpr std::size_t kHeaderBytes = 38;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUnpacked = 0, kBitFields = 3;

std::uint32_t Little32(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}
void PutLittle32(unsigned char* bytes, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<unsigned char>(value >> (8 * k));
}
std::int64_t RowBytes(std::int64_t width, std::int64_t bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// The part copied out of a picture read whole.
SurfaceHandle CutOut(SurfaceHandle picture, SDL_Rect part) {
    SurfaceHandle cut(
        SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, picture->format->BitsPerPixel, picture->format->format));
    if (!cut) return nullptr;
    if (picture->format->palette) SDL_SetSurfacePalette(cut.get(), picture->format->palette);
    // Of one format, without blending: a plain copy of the pixels.
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(picture.get(), &part, cut.get(), nullptr) != 0) return nullptr;
    return cut;
}

// A bitmap file of only the part, made from the plain file open as `fd`: its headers with the
// part's size, then the part's rows in the file's order. Empty when the file is not plain or
// not of that size.
std::vector<unsigned char> PartFile(int fd, BitmapSize size, SDL_Rect part) {
    struct stat info {};
    unsigned char header[kHeaderBytes] = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::pread(fd, header, sizeof header, 0) < static_cast<ssize_t>(sizeof header) || header[0] != 'B' ||
        header[1] != 'M' || Little32(header + 14) < kInfoHeaderSize)
        return {};
    const std::uint32_t pixelOffset = Little32(header + 10);
    const auto width = static_cast<std::int32_t>(Little32(header + 18));
    const auto height = static_cast<std::int32_t>(Little32(header + 22));
    const std::uint32_t bitsPerPixel = header[28] | (header[29] << 8);
    const std::uint32_t compression = Little32(header + 30);
    const bool plain = (bitsPerPixel == 8 || bitsPerPixel == 24 || bitsPerPixel == 32) &&
                       (compression == kUnpacked || compression == kBitFields);
    if (!plain || width != size.width || std::abs(height) != size.height || pixelOffset < kHeaderBytes) return {};
    const std::int64_t rowBytes = RowBytes(width, bitsPerPixel), partRowBytes = RowBytes(part.w, bitsPerPixel);
    if (pixelOffset + rowBytes * size.height > info.st_size) return {};

    std::vector<unsigned char> file(pixelOffset + partRowBytes * part.h);
    if (::pread(fd, file.data(), pixelOffset, 0) != static_cast<ssize_t>(pixelOffset)) return {};
    PutLittle32(&file[2], static_cast<std::uint32_t>(file.size()));
    PutLittle32(&file[18], static_cast<std::uint32_t>(part.w));
    PutLittle32(&file[22], static_cast<std::uint32_t>(height < 0 ? -part.h : part.h));
    PutLittle32(&file[34], static_cast<std::uint32_t>(partRowBytes * part.h));
    // Rows are stored from the bottom up unless the height is negative.
    const std::int64_t firstStored = height < 0 ? part.y : size.height - part.y - part.h;
    const std::int64_t columnOffset = std::int64_t{part.x} * bitsPerPixel / 8;
    for (std::int64_t row = 0; row < part.h; ++row) {
        const std::int64_t from = pixelOffset + (firstStored + row) * rowBytes + columnOffset;
        const auto count = static_cast<ssize_t>(std::int64_t{part.w} * bitsPerPixel / 8);
        if (::pread(fd, &file[static_cast<std::size_t>(pixelOffset + row * partRowBytes)], count, from) != count)
            return {};
    }
    return file;
}

}  // namespace

SurfaceHandle ReadBitmapPart(const std::string& fileName, BitmapSize size, SDL_Rect part) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SDL_SetError("%s", std::strerror(errno));
        return nullptr;
    }
    std::vector<unsigned char> partFile = PartFile(fd, size, part);
    ::close(fd);
    if (partFile.empty()) {
        SurfaceHandle whole = ReadBitmap(fileName, size);
        return whole ? CutOut(std::move(whole), part) : nullptr;
    }
    return SurfaceHandle(SDL_LoadBMP_RW(SDL_RWFromConstMem(partFile.data(), static_cast<int>(partFile.size())), 1));
}

}  // namespace glimmer
