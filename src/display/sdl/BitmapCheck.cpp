#include "display/sdl/BitmapCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "display/sdl/MemoryPages.h"

namespace glimmer {

namespace {

// File header (14 bytes) and the start of the info header up to the compression field.
constexpr std::size_t kHeaderBytes = 34;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the old OS/2 header with 16-bit sizes
// Compressions whose pixel data may be smaller than the picture: run-length, JPEG, PNG.
constexpr std::uint32_t kRunLength8 = 1, kRunLength4 = 2, kJpeg = 4, kPng = 5;

std::uint32_t Little32(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}
std::uint16_t Little16(const unsigned char* bytes) { return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)); }

std::string SizeText(std::int64_t width, std::int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Not blocking: a FIFO would wait for a writer before it could be refused.
int OpenForReading(const std::string& fileName) { return ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

// What is wrong with an open file as BitmapProblem says, read without moving its position, so
// that what is decoded from it next is what was checked.
std::optional<std::string> HeaderProblem(int fd, BitmapSize largest, BitmapSize& size) {
    struct stat info {};
    unsigned char header[kHeaderBytes] = {};
    const bool isFile = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!isFile) return "not a regular file";
    if (::pread(fd, header, sizeof header, 0) < static_cast<ssize_t>(sizeof header) || header[0] != 'B' ||
        header[1] != 'M')
        return "not a bitmap file";

    const std::uint32_t pixelOffset = Little32(header + 10);
    const std::uint32_t infoSize = Little32(header + 14);
    const bool core = infoSize == kCoreHeaderSize;
    const std::int64_t width = core ? Little16(header + 18) : static_cast<std::int32_t>(Little32(header + 18));
    const std::int64_t height =
        std::llabs(core ? Little16(header + 20) : static_cast<std::int32_t>(Little32(header + 22)));
    const std::uint32_t bitsPerPixel = Little16(header + (core ? 24 : 28));
    const std::uint32_t compression = core ? 0 : Little32(header + 30);
    const std::string claimed = "its header claims " + SizeText(width, height) + " pixels";

    if (width <= 0 || height <= 0 || bitsPerPixel == 0 || bitsPerPixel > 32) return "damaged header";
    if (width > largest.width || height > largest.height)
        return claimed + ", more than " + SizeText(largest.width, largest.height);
    const bool packed =
        compression == kRunLength8 || compression == kRunLength4 || compression == kJpeg || compression == kPng;
    const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (!packed && pixelOffset + rowBytes * height > info.st_size) return claimed + ", more than the file holds";
    size = {static_cast<int>(width), static_cast<int>(height)};
    return std::nullopt;
}

}  // namespace

std::optional<std::string> BitmapProblem(const std::string& fileName, BitmapSize largest, BitmapSize* size) {
    const int fd = OpenForReading(fileName);
    if (fd < 0) return std::strerror(errno);
    BitmapSize claimed;
    const auto problem = HeaderProblem(fd, largest, claimed);
    ::close(fd);
    if (!problem && size) *size = claimed;
    return problem;
}

namespace {

// The layout of the pixels of a file read straight into the pixels wanted.
struct PlainLayout {
    std::uint32_t pixelOffset;
    int bytesPerPixel;  // 3: blue, green, red; 4: blue, green, red, alpha
    bool topDown;
};

// The plain layouts: 24 bits uncompressed, or 32 bits in bit fields with the alpha mask where
// ARGB8888 has it (a version 4 or 5 info header). Nothing for any other kind.
std::optional<PlainLayout> PlainLayoutOf(int fd) {
    constexpr std::size_t kWithMasks = 14 + 56;  // up to the end of the alpha mask
    unsigned char header[kWithMasks] = {};
    if (::pread(fd, header, sizeof header, 0) < static_cast<ssize_t>(kHeaderBytes)) return std::nullopt;
    const std::uint32_t infoSize = Little32(header + 14);
    if (infoSize < 40) return std::nullopt;
    const bool topDown = static_cast<std::int32_t>(Little32(header + 22)) < 0;
    const std::uint32_t bits = Little16(header + 28), compression = Little32(header + 30);
    constexpr std::uint32_t kBitFields = 3;
    if (bits == 24 && compression == 0) return PlainLayout{Little32(header + 10), 3, topDown};
    const bool argb = infoSize >= 56 && Little32(header + 54) == 0x00FF0000 && Little32(header + 58) == 0x0000FF00 &&
                      Little32(header + 62) == 0x000000FF && Little32(header + 66) == 0xFF000000;
    if (bits == 32 && compression == kBitFields && argb) return PlainLayout{Little32(header + 10), 4, topDown};
    return std::nullopt;
}

// One row of the file's pixels into a row of the pixels wanted.
void ConvertRow(const unsigned char* from, int bytesPerPixel, std::uint32_t* to, int width,
                const PixelsWanted& wanted) {
    const bool keyed = bytesPerPixel == 3 && wanted.format == SDL_PIXELFORMAT_ARGB8888 && wanted.key;
    const std::uint32_t key = keyed ? (wanted.key->r << 16 | wanted.key->g << 8 | wanted.key->b) : 0;
    for (int x = 0; x < width; ++x, from += bytesPerPixel) {
        const std::uint32_t rgb = from[2] << 16 | from[1] << 8 | from[0];
        if (bytesPerPixel == 4)
            to[x] = static_cast<std::uint32_t>(from[3]) << 24 | rgb;
        else
            to[x] = keyed && rgb == key ? 0 : 0xFF000000 | rgb;
    }
}

// The pixels of `area` of an open file of a plain layout, checked to hold them: only the
// area's rows are read. nullptr when reading fails.
SurfaceHandle ReadPlain(int fd, const PlainLayout& layout, BitmapSize size, SDL_Rect area, const PixelsWanted& wanted) {
    // Every pixel is written below.
    SurfaceHandle pixels(NewUnclearedSurface(area.w, area.h, wanted.format));
    if (!pixels) return nullptr;
    const auto rowBytes = static_cast<std::size_t>(size.width * layout.bytesPerPixel + 3) / 4 * 4;
    const std::size_t columnOffset = static_cast<std::size_t>(area.x) * static_cast<std::size_t>(layout.bytesPerPixel);
    // Rows are stored from the bottom up unless the height is negative.
    const int firstStored = layout.topDown ? area.y : size.height - area.y - area.h;
    // A block of rows at a time: few reads, and each block still in the cache when converted.
    constexpr std::size_t kBlockBytes = 256 * 1024;
    const int blockRows = static_cast<int>(std::max<std::size_t>(1, kBlockBytes / rowBytes));
    std::vector<unsigned char> block(rowBytes * static_cast<std::size_t>(blockRows));
    for (int first = 0; first < area.h; first += blockRows) {
        const int rows = std::min(blockRows, area.h - first);
        const std::size_t bytes = rowBytes * static_cast<std::size_t>(rows);
        const off_t at = layout.pixelOffset + static_cast<off_t>(rowBytes) * (firstStored + first);
        if (::pread(fd, block.data(), bytes, at) != static_cast<ssize_t>(bytes)) {
            SDL_SetError("the file ended before its pixels");
            return nullptr;
        }
        for (int k = 0; k < rows; ++k) {
            const int storedRow = first + k;
            const int y = layout.topDown ? storedRow : area.h - 1 - storedRow;
            auto* to = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
            ConvertRow(block.data() + rowBytes * static_cast<std::size_t>(k) + columnOffset, layout.bytesPerPixel, to,
                       area.w, wanted);
        }
    }
    return pixels;
}

// The area copied out of a picture read whole.
SurfaceHandle CutOut(SurfaceHandle picture, SDL_Rect area) {
    SurfaceHandle cut(
        SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, picture->format->BitsPerPixel, picture->format->format));
    if (!cut) return nullptr;
    // Of one format, without blending: a plain copy of the pixels.
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(picture.get(), &area, cut.get(), nullptr) != 0) return nullptr;
    return cut;
}

// Pixels read in another format (by SDL's reader) converted to the pixels wanted; the same
// pixels when they are already. nullptr when memory runs out.
SurfaceHandle InFormatWanted(SurfaceHandle read, const PixelsWanted& wanted) {
    if (read->format->format == wanted.format) return read;
    // The key made transparent before the pixels are converted.
    if (wanted.key && wanted.format == SDL_PIXELFORMAT_ARGB8888 && read->format->Amask == 0)
        SDL_SetColorKey(read.get(), SDL_TRUE, SDL_MapRGB(read->format, wanted.key->r, wanted.key->g, wanted.key->b));
    return SurfaceHandle(SDL_ConvertSurfaceFormat(read.get(), wanted.format, 0));
}

// Any other kind, through SDL's reader.
SurfaceHandle ReadThroughSdl(int fd, const PixelsWanted& wanted) {
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        SDL_SetError("%s", std::strerror(errno));
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (!stream) {
        std::fclose(file);
        return nullptr;
    }
    SurfaceHandle read(SDL_LoadBMP_RW(stream, 1));
    return read ? InFormatWanted(std::move(read), wanted) : nullptr;
}

}  // namespace

SurfaceHandle ReadBitmap(const std::string& fileName, BitmapSize size, const PixelsWanted& wanted,
                         const std::optional<SDL_Rect>& part) {
    const int fd = OpenForReading(fileName);
    if (fd < 0) {
        SDL_SetError("%s", std::strerror(errno));
        return nullptr;
    }
    BitmapSize claimed;
    auto problem = HeaderProblem(fd, size, claimed);
    if (!problem && claimed != size)
        problem = "its header claims " + SizeText(claimed.width, claimed.height) + " pixels, not the " +
                  SizeText(size.width, size.height) + " expected";
    if (problem) {
        SDL_SetError("%s", problem->c_str());
        ::close(fd);
        return nullptr;
    }
    if (const std::optional<PlainLayout> layout = PlainLayoutOf(fd)) {
        SurfaceHandle read =
            ReadPlain(fd, *layout, size, part.value_or(SDL_Rect{0, 0, size.width, size.height}), wanted);
        ::close(fd);
        return read;
    }
    SurfaceHandle whole = ReadThroughSdl(fd, wanted);
    if (whole && part) return CutOut(std::move(whole), *part);
    return whole;
}

}  // namespace glimmer
