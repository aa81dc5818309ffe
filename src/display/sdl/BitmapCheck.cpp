#include "display/sdl/BitmapCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

SurfaceHandle ReadBitmap(const std::string& fileName, BitmapSize size) {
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
    std::FILE* file = problem ? nullptr : ::fdopen(fd, "rb");
    if (!file) {
        SDL_SetError("%s", problem ? problem->c_str() : std::strerror(errno));
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (!stream) {
        std::fclose(file);
        return nullptr;
    }
    return SurfaceHandle(SDL_LoadBMP_RW(stream, 1));
}

}  // namespace glimmer
