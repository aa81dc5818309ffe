/*
 * Turns a Cairo picture into a bitmap file, built whole in memory as little-endian bytes and then
 * written in one go. Both writers follow the same path: work out the image size, write the file
 * header and the info header, append the pixels from the bottom row up, and save. The sizes are
 * stated in the headers before the pixels exist, so they must match what the later steps append.
 */
#include "BitmapFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace glimmer::art {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// The 40 bytes of the info header, four masks (16), the colour space (4), end points and gammas
// (48), the intent (4) and the last zeros (12) add up to 124.
constexpr std::uint32_t kV5HeaderSize = 124;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kColourSpaceSrgb = 0x73524742;  // 'sRGB'
constexpr std::uint32_t kIntentImages = 4;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// Splits numbers by shifting, so the bytes come out the same on any host: U32(0x00FF0000) appends
// 00, 00, FF, 00.
class LittleEndian {
public:
    void U16(std::uint16_t v) { bytes_.insert(bytes_.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
    void U32(std::uint32_t v) {
        bytes_.insert(bytes_.end(),
                      {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
    }
    void Byte(std::uint8_t v) { bytes_.push_back(v); }
    void Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

struct Pixel {
    std::uint8_t r, g, b, a;
};

// Cairo keeps colour premultiplied by alpha; bitmap files keep it straight.
Pixel StraightPixel(const std::uint8_t* row, int x) {
    // Cairo stores a pixel as a 32-bit word in the host's byte order, so it is copied into a word
    // before the channels are shifted out.
    std::uint32_t argb;
    std::copy_n(row + 4 * x, 4, reinterpret_cast<std::uint8_t*>(&argb));
    const std::uint32_t a = argb >> 24;
    auto channel = [&](int shift) {
        const std::uint32_t c = (argb >> shift) & 0xFF;
        // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128. Zero
        // alpha would divide by zero and becomes black, and the cap keeps the result within a
        // byte.
        return std::uint8_t(a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(a)};
}

void WriteFileHeader(LittleEndian& out, std::uint32_t headerSize, std::uint32_t imageSize) {
    out.Byte('B');
    out.Byte('M');
    out.U32(kFileHeaderSize + headerSize + imageSize);
    out.U32(0);
    // The offset of the first pixel: 54 for the plain header, 138 for the version-5 one.
    out.U32(kFileHeaderSize + headerSize);
}

// Writes the 40 bytes both formats share. With a headerSize of 124 the caller must append the
// other 84 before any pixel.
void WriteInfoHeader(LittleEndian& out, std::uint32_t headerSize, int width, int height, std::uint16_t bits,
                     std::uint32_t compression, std::uint32_t imageSize) {
    out.U32(headerSize);
    out.U32(static_cast<std::uint32_t>(width));
    out.U32(static_cast<std::uint32_t>(height));  // positive: rows stored bottom-up
    out.U16(1);
    out.U16(bits);
    out.U32(compression);
    out.U32(imageSize);
    out.U32(kPixelsPerMetre);
    out.U32(kPixelsPerMetre);
    out.U32(0);
    out.U32(0);
}

void Save(const std::filesystem::path& path, const LittleEndian& data) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data.Bytes().data()), static_cast<std::streamsize>(data.Bytes().size()));
    // A path that cannot be opened leaves the stream failed, so the write does nothing and this
    // check throws.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

template <typename WritePixel>
void ForEachPixelBottomUp(const Surface& picture, WritePixel writePixel, LittleEndian& out, int padding) {
    // Cairo may hold back drawing; flushing must come before the bytes are read directly.
    cairo_surface_flush(picture.get());
    const std::uint8_t* data = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    for (int y = PixelHeightOf(picture) - 1; y >= 0; --y) {
        // The stride is Cairo's own row length in bytes, which need not be four times the width.
        const std::uint8_t* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < PixelWidthOf(picture); ++x) writePixel(StraightPixel(row, x));
        out.Zeros(static_cast<std::size_t>(padding));
    }
}

}  // namespace

void WriteKeyedBitmap(const std::filesystem::path& path, const Surface& picture) {
    const int width = PixelWidthOf(picture), height = PixelHeightOf(picture);
    const std::uint32_t imageSize = 4u * width * height;
    LittleEndian out;
    WriteFileHeader(out, kV5HeaderSize, imageSize);
    WriteInfoHeader(out, kV5HeaderSize, width, height, 32, kBitFields, imageSize);
    out.U32(0x00FF0000);  // red mask
    out.U32(0x0000FF00);  // green
    out.U32(0x000000FF);  // blue
    out.U32(0xFF000000);  // alpha
    out.U32(kColourSpaceSrgb);
    out.Zeros(36 + 12);  // end points and gammas, unused with sRGB
    out.U32(kIntentImages);
    out.Zeros(12);  // no profile, reserved
    ForEachPixelBottomUp(
        picture,
        [&](Pixel p) {
            // Blue first, because its mask covers the lowest byte of the little-endian word.
            out.Byte(p.b);
            out.Byte(p.g);
            out.Byte(p.r);
            out.Byte(p.a);
        },
        out, 0);
    Save(path, out);
}

void WriteOpaqueBitmap(const std::filesystem::path& path, const Surface& picture) {
    const int width = PixelWidthOf(picture), height = PixelHeightOf(picture);
    // Rows must fill whole groups of four bytes: a width of 65 gives 195 bytes and 1 of padding.
    // The outer remainder turns 4 into 0 for rows that already fit.
    const int padding = (4 - (3 * width) % 4) % 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>((3 * width + padding) * height);
    LittleEndian out;
    WriteFileHeader(out, kInfoHeaderSize, imageSize);
    WriteInfoHeader(out, kInfoHeaderSize, width, height, 24, 0, imageSize);
    ForEachPixelBottomUp(
        picture,
        [&](Pixel p) {
            // Alpha is dropped, not blended, so a fully transparent pixel comes out black.
            out.Byte(p.b);
            out.Byte(p.g);
            out.Byte(p.r);
        },
        out, padding);
    Save(path, out);
}

}  // namespace glimmer::art
