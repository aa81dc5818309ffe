/*
 * Writes small bitmap files on the spot, runs them through BitmapProblem and ReadBitmap, and
 * checks the reason a bad one is refused with. Two tests hand a table of cases to ExpectProblems,
 * which makes each file in a folder of its own and looks for the expected words in the reason
 * given. BitmapProblem is held to a largest size and ReadBitmap to an exact one. The last test
 * compares pixels instead: what ReadBitmap gives must match what SDL_LoadBMP followed by a
 * conversion gives.
 */
#include "display/sdl/BitmapCheck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include "BitmapFiles.h"
#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;
using testing::BitmapHeader;
using testing::TemporaryFolder;
using testing::WriteBitmapFile;
using testing::WritePackedBitmapFile;

struct FileCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* problem;  // a part of the reason; nullptr: sound
};

// Filler for pixel data whose length matters and whose colours do not.
std::string Bytes(std::size_t count) { return std::string(count, '\x7F'); }

// Makes each case's file and hands it to `check`, which says what is wrong with it or nothing.
void ExpectProblems(std::initializer_list<FileCase> cases,
                    const std::function<std::optional<std::string>(const fs::path&)>& check) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that the "missing" case cannot find the file of the case
        // before it.
        TemporaryFolder folder;
        const fs::path file = folder.path() / "picture.bmp";
        c.make(file);
        const auto problem = check(file);
        if (!c.problem) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            // Ends the whole table when a bad file is accepted, because the next line dereferences
            // the reason.
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

// In the 4 x 2 cases a row is 4 pixels of 3 bytes, 12 bytes without padding, so 2 * 12 bytes are
// exactly enough and one byte less must be refused.
TEST(BitmapCheck, AFileIsDecodedOnlyWhenItsHeaderFitsTheFileAndTheLimit) {
    constexpr BitmapSize kLargest{1000, 750};
    ExpectProblems(
        {
            {"a sound 4 x 2 picture", [](const fs::path& p) { WriteBitmapFile(p, {}, Bytes(2 * 12)); }, nullptr},
            {"drawn top-down", [](const fs::path& p) { WriteBitmapFile(p, {.height = -2}, Bytes(2 * 12)); }, nullptr},
            {"as large as the limit",
             [](const fs::path& p) {
                 // The limit itself is still allowed. At 8 bits a pixel a row is 1000 bytes,
                 // already a multiple of four, so no padding is needed.
                 WriteBitmapFile(p, {1000, 750, 8}, Bytes(1000 * 750));
             },
             nullptr},
            {"run-length packed smaller than its picture",
             [](const fs::path& p) { WritePackedBitmapFile(p, 100, 100); }, nullptr},
            {"missing", [](const fs::path&) {}, "No such file or directory"},
            {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
            {"text", [](const fs::path& p) { std::ofstream(p) << "these are not the pixels you are looking for"; },
             "not a bitmap"},
            {"30000 x 30000 claimed",
             [](const fs::path& p) {
                 // Both too large and far too short: the reason expected is the limit, not the
                 // missing bytes.
                 WriteBitmapFile(p, {30000, 30000}, Bytes(64));
             },
             "30000 x 30000 pixels, more than 1000 x 750"},
            {"one pixel too wide", [](const fs::path& p) { WritePackedBitmapFile(p, 1001, 1); },
             "more than 1000 x 750"},
            {"one pixel too high", [](const fs::path& p) { WritePackedBitmapFile(p, 1, 751); }, "more than 1000 x 750"},
            {"8192 x 8192 run-length packed in a few bytes",
             [](const fs::path& p) { WritePackedBitmapFile(p, 8192, 8192); },
             "8192 x 8192 pixels, more than 1000 x 750"},
            {"8192 x 8192 in a sparse file that holds them",
             [](const fs::path& p) {
                 // 54 is the 14-byte file header plus the 40-byte info header. With 8192 * 8192 *
                 // 3 bytes after it the file is long enough for its claim, so only the limit can
                 // refuse it.
                 WriteBitmapFile(p, {8192, 8192}, "", 54 + 8192 * 8192 * 3);
             },
             "8192 x 8192 pixels, more than 1000 x 750"},
            {"more pixels claimed than the file holds",
             [](const fs::path& p) {
                 // Within the limit, so the file's length has to decide: 900 * 700 * 4 is
                 // 2,520,000 bytes, and 1024 are there.
                 WriteBitmapFile(p, {900, 700, 32}, Bytes(1024));
             },
             "900 x 700 pixels, more than the file holds"},
            {"cut short by one byte", [](const fs::path& p) { WriteBitmapFile(p, {}, Bytes(2 * 12 - 1)); },
             "more than the file"},
            {"no pixels",
             [](const fs::path& p) {
                 WriteBitmapFile(p, {0, 0}, "");
             },
             "damaged header"},
        },
        [&](const fs::path& file) { return BitmapProblem(file.string(), kLargest); });
}

TEST(BitmapCheck, PixelsAreReadOnlyFromAFileOfExactlyTheSizeExpected) {
    constexpr BitmapSize kExpected{4, 2};
    ExpectProblems(
        {
            {"a sound 4 x 2 picture", [](const fs::path& p) { WriteBitmapFile(p, {}, Bytes(2 * 12)); }, nullptr},
            {"run-length packed", [](const fs::path& p) { WritePackedBitmapFile(p, 4, 2); }, nullptr},
            {"one row more",
             [](const fs::path& p) {
                 // Exceeding the expected size in one direction is enough for the "more than"
                 // wording.
                 WriteBitmapFile(p, {4, 3}, Bytes(3 * 12));
             },
             "its header claims 4 x 3 pixels, more than 4 x 2"},
            {"one column less",
             [](const fs::path& p) {
                 // Three pixels take 9 bytes, padded to 12, so the file is complete and only its
                 // size is wrong. Nothing exceeds 4 x 2 here, hence the other wording.
                 WriteBitmapFile(p, {3, 2}, Bytes(2 * 12));
             },
             "its header claims 3 x 2 pixels, not the 4 x 2 expected"},
            {"16384 x 16384 run-length packed in a few bytes",
             [](const fs::path& p) { WritePackedBitmapFile(p, 16384, 16384); },
             "16384 x 16384 pixels, more than 4 x 2"},
            {"missing", [](const fs::path&) {}, "No such file or directory"},
            {"text", [](const fs::path& p) { std::ofstream(p) << "these are not the pixels you are looking for"; },
             "not a bitmap"},
        },
        [&](const fs::path& file) -> std::optional<std::string> {
            // An empty handle means failure, with the reason left in SDL's error text. That text
            // is copied into the result, so the table can search it as it does BitmapProblem's.
            const SurfaceHandle pixels = ReadBitmap(file.string(), kExpected);
            if (!pixels) return SDL_GetError();
            EXPECT_EQ((BitmapSize{pixels->w, pixels->h}), kExpected);
            return std::nullopt;
        });
}

// The pixels of each plain kind of file, read straight into the pixels wanted, are those SDL's
// reader gives, converted with the key made transparent.
TEST(BitmapCheck, APlainFileIsReadAsSdlReadsIt) {
    // 3 x 2: rows padded to 12 bytes at 24 bits a pixel; magenta is the key.
    const std::string rgbRows(
        "\x01\x02\x03\xFF\x00\xFF\x10\x20\x30\0\0\0"
        "\x40\x50\x60\x70\x80\x90\xFF\x00\xFF\0\0\0",
        24);
    // Each pixel is stored blue, green, red, alpha, the low byte of ARGB first. The alphas run
    // through 0, 0x80, 0xFF, 0x40, 0xFF and 1, and the fifth pixel is opaque magenta, which must
    // stay visible even when a key is asked for. The length is passed because the data holds zero
    // bytes.
    const std::string argbRows(
        "\x01\x02\x03\x00\x10\x20\x30\x80\x40\x50\x60\xFF"
        "\x70\x80\x90\x40\xFF\x00\xFF\xFF\xA0\xB0\xC0\x01",
        24);
    struct Case {
        const char* name;
        BitmapHeader header;
        // Only a reference, so the row strings above must outlive the cases.
        const std::string& rows;
        PixelsWanted wanted;
    };
    const SDL_Color key{255, 0, 255, 255};
    const Case cases[] = {
        {"24 bits, opaque", {3, 2, 24}, rgbRows, {SDL_PIXELFORMAT_RGB888, std::nullopt}},
        {"24 bits, keyed", {3, 2, 24}, rgbRows, {SDL_PIXELFORMAT_ARGB8888, key}},
        {"24 bits, top-down, keyed", {3, -2, 24}, rgbRows, {SDL_PIXELFORMAT_ARGB8888, key}},
        {"32 bits with alpha", {3, 2, 32, 3}, argbRows, {SDL_PIXELFORMAT_ARGB8888, key}},
        {"32 bits with alpha, top-down", {3, -2, 32, 3}, argbRows, {SDL_PIXELFORMAT_ARGB8888, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const fs::path file = folder.path() / "picture.bmp";
        WriteBitmapFile(file, c.header, c.rows);
        // The size wanted is 3 x 2 for the top-down files too: a negative height gives the order
        // of the rows, not another size.
        const SurfaceHandle read = ReadBitmap(file.string(), {3, 2}, c.wanted);
        ASSERT_TRUE(read) << SDL_GetError();
        const SurfaceHandle bySdl(SDL_LoadBMP(file.string().c_str()));
        ASSERT_TRUE(bySdl) << SDL_GetError();
        // The key counts only for a file without alpha of its own. It is set before the
        // conversion, which turns the keyed pixels transparent.
        if (c.wanted.key && bySdl->format->Amask == 0)
            SDL_SetColorKey(bySdl.get(), SDL_TRUE, SDL_MapRGB(bySdl->format, key.r, key.g, key.b));
        const SurfaceHandle expected(SDL_ConvertSurfaceFormat(bySdl.get(), c.wanted.format, 0));
        // Must hold before the pixels are read below as 32-bit values.
        ASSERT_EQ(read->format->format, c.wanted.format);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const auto pixel = [&](const SurfaceHandle& s) {
                    // The pitch is in bytes, so it is divided by 4 to count pixels: with a pitch
                    // of 12, the second row starts at index 3.
                    const std::uint32_t value = static_cast<const std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
                    // Of an opaque picture the fourth byte is unused; a transparent pixel has no colour.
                    if (c.wanted.format == SDL_PIXELFORMAT_RGB888) return value & 0xFFFFFF;
                    // Two pixels of alpha 0 count as equal whatever colour they keep: 0x00030201
                    // becomes 0.
                    return value >> 24 ? value : 0;
                };
                EXPECT_EQ(pixel(read), pixel(expected)) << "at " << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace glimmer
