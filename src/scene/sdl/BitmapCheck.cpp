/*
 * Decides from a bitmap's first 34 bytes and its file size whether it may be decoded, before any
 * memory is taken for its pixels. The checks run in order: it opens, is a regular file, carries
 * the BM mark, has plausible fields, then fits the limits. The first that fails supplies the
 * returned text; `size` is written only after all have passed.
 */
#include "scene/sdl/BitmapCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace glimmer {

namespace {

// File header (14 bytes) and the start of the info header up to the compression field.
constexpr std::size_t kHeaderBytes = 34;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the old OS/2 header with 16-bit sizes
// Compressions whose pixel data may be smaller than the picture: run-length, JPEG, PNG.
constexpr std::uint32_t kRunLength8 = 1, kRunLength4 = 2, kJpeg = 4, kPng = 5;

// The top byte is widened to unsigned first: as an int, 128 or more shifted by 24 would reach the
// sign bit.
std::uint32_t Little32(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}
std::uint16_t Little16(const unsigned char* bytes) { return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)); }

}  // namespace

std::optional<std::string> BitmapProblem(const std::string& fileName, int largestSide, BitmapSize* size) {
    // O_NONBLOCK keeps the open from waiting for a writer when the name belongs to a FIFO, which
    // fstat then turns away.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat info {};
    unsigned char header[kHeaderBytes] = {};
    const bool isFile = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const ssize_t count = isFile ? ::read(fd, header, sizeof header) : 0;
    ::close(fd);
    if (!isFile) return "not a regular file";
    // The signed comparison also catches read's -1, which as an unsigned number would pass for a
    // long header.
    if (count < static_cast<ssize_t>(sizeof header) || header[0] != 'B' || header[1] != 'M') return "not a bitmap file";

    const std::uint32_t pixelOffset = Little32(header + 10);
    const std::uint32_t infoSize = Little32(header + 14);
    const bool core = infoSize == kCoreHeaderSize;
    const std::int64_t width = core ? Little16(header + 18) : static_cast<std::int32_t>(Little32(header + 18));
    // A negative height marks rows stored top down, so only its magnitude counts.
    const std::int64_t height =
        std::llabs(core ? Little16(header + 20) : static_cast<std::int32_t>(Little32(header + 22)));
    const std::uint32_t bitsPerPixel = Little16(header + (core ? 24 : 28));
    const std::uint32_t compression = core ? 0 : Little32(header + 30);
    const std::string claimed = std::to_string(width) + " x " + std::to_string(height) + " pixels";

    if (width <= 0 || height <= 0 || bitsPerPixel == 0 || bitsPerPixel > 32) return "damaged header";
    if (width > largestSide || height > largestSide)
        return "its header claims " + claimed + ", more than " + std::to_string(largestSide) + " on a side";
    const bool packed =
        compression == kRunLength8 || compression == kRunLength4 || compression == kJpeg || compression == kPng;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits make (120 + 31) / 32 = 4 units,
    // 16 bytes.
    const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (!packed && pixelOffset + rowBytes * height > info.st_size)
        return "its header claims " + claimed + ", more than the file holds";
    if (size) *size = {static_cast<int>(width), static_cast<int>(height)};
    return std::nullopt;
}

}  // namespace glimmer
