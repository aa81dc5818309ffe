/*
 * Encodes a Cairo picture as a BMP file, either 32 bits per pixel with alpha or 24 bits without.
 * Each writer builds the whole file in memory, as file header, info header and then pixel rows
 * from the bottom up, and saves it in one write. The headers come first and state the sizes, so
 * the image size is worked out beforehand and must match the bytes that forEachPixelBottomUp
 * appends.
 */
#include "bitmap_file.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace glimmer::art {
namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::uint32_t v5HeaderSize = 124;
constexpr std::uint32_t bitFields = 3;
constexpr std::uint32_t colourSpaceSrgb = 0x73524742;  // 'sRGB'
constexpr std::uint32_t intentImages = 4;
constexpr std::int32_t pixelsPerMetre = 2835;  // 72 dots per inch

// Growing buffer that splits numbers by shifting, so the file's byte order does not depend on the
// machine's. For example u32(0x00FF0000) appends 00, 00, FF, 00.
class LittleEndian {
public:
    void u16(std::uint16_t v) { bytes_.insert(bytes_.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
    void u32(std::uint32_t v)
    {
        bytes_.insert(bytes_.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
    }
    void byte(std::uint8_t v) { bytes_.push_back(v); }
    void zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

struct Pixel {
    std::uint8_t r, g, b, a;
};

// Cairo keeps colour premultiplied by alpha; bitmap files keep it straight.
Pixel straightPixel(const std::uint8_t* row, int x)
{
    // ARGB32 pixels are 32-bit words in the machine's own byte order. Copying the bytes into an
    // integer lets the shifts below find the channels on either kind of machine.
    std::uint32_t argb;
    std::copy_n(row + 4 * x, 4, reinterpret_cast<std::uint8_t*>(&argb));
    const std::uint32_t a = argb >> 24;
    auto channel = [&](int shift) {
        const std::uint32_t c = (argb >> shift) & 0xFF;
        // Divides by alpha with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Zero
        // alpha would divide by zero and holds no colour, so it gives 0; the cap keeps the result
        // within a byte.
        return std::uint8_t(a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(a)};
}

void writeFileHeader(LittleEndian& out, std::uint32_t headerSize, std::uint32_t imageSize)
{
    out.byte('B');
    out.byte('M');
    out.u32(fileHeaderSize + headerSize + imageSize);
    out.u32(0);
    // Where the pixels start: 54 for the plain header, 138 for the V5 one. Anything added between
    // header and pixels must be counted here and in the file size.
    out.u32(fileHeaderSize + headerSize);
}

void writeInfoHeader(LittleEndian& out, std::uint32_t headerSize, int width, int height, std::uint16_t bits,
                     std::uint32_t compression, std::uint32_t imageSize)
{
    // A V5 header begins with the same 40 bytes as the plain one, so this serves both formats. For
    // V5 the caller must append the other 84 bytes straight afterwards.
    out.u32(headerSize);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height));  // positive: rows stored bottom-up
    out.u16(1);
    out.u16(bits);
    out.u32(compression);
    out.u32(imageSize);
    out.u32(pixelsPerMetre);
    out.u32(pixelsPerMetre);
    // No palette: the counts of used and of important colours are both zero.
    out.u32(0);
    out.u32(0);
}

void save(const std::filesystem::path& path, const LittleEndian& data)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data.bytes().data()), static_cast<std::streamsize>(data.bytes().size()));
    // The stream does not throw by itself, so a file that could not be opened is also noticed
    // here.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

template <typename WritePixel>
void forEachPixelBottomUp(const Surface& picture, WritePixel writePixel, LittleEndian& out, int padding)
{
    // Cairo requires a flush before its pixels are read directly, so that pending drawing has
    // reached them.
    cairo_surface_flush(picture.get());
    const std::uint8_t* data = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    for (int y = heightOf(picture) - 1; y >= 0; --y) {
        // Rows are found by the stride, which Cairo may make longer than the visible pixels. The
        // cast keeps the product from overflowing an int.
        const std::uint8_t* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < widthOf(picture); ++x) writePixel(straightPixel(row, x));
        out.zeros(static_cast<std::size_t>(padding));
    }
}

}  // namespace

void writeKeyedBitmap(const std::filesystem::path& path, const Surface& picture)
{
    const int width = widthOf(picture), height = heightOf(picture);
    const std::uint32_t imageSize = 4u * width * height;
    LittleEndian out;
    writeFileHeader(out, v5HeaderSize, imageSize);
    writeInfoHeader(out, v5HeaderSize, width, height, 32, bitFields, imageSize);
    // The masks describe each pixel as one little-endian word, which is why the bytes below go out
    // as blue, green, red, alpha.
    out.u32(0x00FF0000);  // red mask
    out.u32(0x0000FF00);  // green
    out.u32(0x000000FF);  // blue
    out.u32(0xFF000000);  // alpha
    out.u32(colourSpaceSrgb);
    out.zeros(36 + 12);  // end points and gammas, unused with sRGB
    out.u32(intentImages);
    out.zeros(12);  // no profile, reserved
    // Four bytes per pixel keep each row a multiple of four, so no padding is needed.
    forEachPixelBottomUp(picture, [&](Pixel p) {
        out.byte(p.b);
        out.byte(p.g);
        out.byte(p.r);
        out.byte(p.a);
    }, out, 0);
    save(path, out);
}

void writeOpaqueBitmap(const std::filesystem::path& path, const Surface& picture)
{
    const int width = widthOf(picture), height = heightOf(picture);
    // BMP rows end on a multiple of four bytes: 5 pixels take 15 bytes and get 1 of padding. The
    // outer remainder turns 4 into 0 when the row already fits, as with 4 pixels.
    const int padding = (4 - (3 * width) % 4) % 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>((3 * width + padding) * height);
    LittleEndian out;
    writeFileHeader(out, infoHeaderSize, imageSize);
    writeInfoHeader(out, infoHeaderSize, width, height, 24, 0, imageSize);
    // Alpha is dropped, not blended: a half-transparent pixel would be stored with its full
    // straight colour.
    forEachPixelBottomUp(picture, [&](Pixel p) {
        out.byte(p.b);
        out.byte(p.g);
        out.byte(p.r);
    }, out, padding);
    save(path, out);
}

}  // namespace glimmer::art
