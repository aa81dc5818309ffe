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

std::string Bytes(std::size_t count) { return std::string(count, '\x7F'); }

// Makes each case's file and hands it to `check`, which says what is wrong with it or nothing.
void ExpectProblems(std::initializer_list<FileCase> cases,
                    const std::function<std::optional<std::string>(const fs::path&)>& check) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const fs::path file = folder.path() / "picture.bmp";
        c.make(file);
        const auto problem = check(file);
        if (!c.problem) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

TEST(BitmapCheck, AFileIsDecodedOnlyWhenItsHeaderFitsTheFileAndTheLimit) {
    constexpr BitmapSize kLargest{1000, 750};
    ExpectProblems(
        {
            {"a sound 4 x 2 picture", [](const fs::path& p) { WriteBitmapFile(p, {}, Bytes(2 * 12)); }, nullptr},
            {"drawn top-down", [](const fs::path& p) { WriteBitmapFile(p, {.height = -2}, Bytes(2 * 12)); }, nullptr},
            {"as large as the limit",
             [](const fs::path& p) {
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
                 WriteBitmapFile(p, {8192, 8192}, "", 54 + 8192 * 8192 * 3);
             },
             "8192 x 8192 pixels, more than 1000 x 750"},
            {"more pixels claimed than the file holds",
             [](const fs::path& p) {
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
                 WriteBitmapFile(p, {4, 3}, Bytes(3 * 12));
             },
             "its header claims 4 x 3 pixels, more than 4 x 2"},
            {"one column less",
             [](const fs::path& p) {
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
            const SurfaceHandle pixels = ReadBitmap(file.string(), kExpected);
            if (!pixels) return SDL_GetError();
            EXPECT_EQ((BitmapSize{pixels->w, pixels->h}), kExpected);
            return std::nullopt;
        });
}

}  // namespace
}  // namespace glimmer
