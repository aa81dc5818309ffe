#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace glimmer::testing {

// What a bitmap file's header says.
struct BitmapHeader {
    std::int32_t width = 4;
    std::int32_t height = 2;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;  // 1: run-length packed, 8 bits a pixel; 3: bit fields
};

// A bitmap file whose header says `header`, with a grey colour table when it has at most 8 bits a
// pixel and `pixels` after it. The file is then made `fileSize` bytes long when that is given:
// a sparse file, its holes zeros.
inline void WriteBitmapFile(const std::filesystem::path& file, const BitmapHeader& header, const std::string& pixels,
                            std::uintmax_t fileSize = 0) {
    std::string colours;
    const bool paletted = header.bitsPerPixel >= 1 && header.bitsPerPixel <= 8;
    for (int i = 0; paletted && i < 1 << header.bitsPerPixel; ++i)
        colours += std::string(3, static_cast<char>(i * 255 / ((1 << header.bitsPerPixel) - 1))) + '\0';
    // Bit fields in a version 5 header, as the art is made: red, green, blue and alpha masks of ARGB.
    const bool bitFields = header.compression == 3;
    const std::uint32_t infoSize = bitFields ? 124 : 40;
    const auto pixelOffset = static_cast<std::uint32_t>(14 + infoSize + colours.size());
    std::string bytes = "BM";
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(static_cast<std::uint32_t>(pixelOffset + pixels.size()), 4);
    put(0, 4);
    put(pixelOffset, 4);
    put(infoSize, 4);
    put(static_cast<std::uint32_t>(header.width), 4);
    put(static_cast<std::uint32_t>(header.height), 4);
    put(1, 2);
    put(header.bitsPerPixel, 2);
    put(header.compression, 4);
    bytes += std::string(20, '\0');  // the rest of the info header
    if (bitFields) {
        for (std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) put(mask, 4);
        bytes += std::string(infoSize - 56, '\0');
    }
    std::ofstream(file, std::ios::binary) << bytes << colours << pixels;
    if (fileSize) std::filesystem::resize_file(file, fileSize);
}

// A run-length packed picture of a few bytes whose header claims width x height: its pixels
// are one end-of-picture code, so all of them take the first colour.
inline void WritePackedBitmapFile(const std::filesystem::path& file, int width, int height) {
    WriteBitmapFile(file, {width, height, 8, 1}, std::string("\0\1", 2));
}

}  // namespace glimmer::testing
