#include "scene/sdl/BitmapCheck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

struct Header {
    std::int32_t width = 4;
    std::int32_t height = 2;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
};

// A bitmap file whose header says `header` and which holds `pixelBytes` bytes of pixels.
void WriteBitmapFile(const fs::path& file, const Header& header, std::size_t pixelBytes) {
    std::string bytes = "BM";
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(static_cast<std::uint32_t>(54 + pixelBytes), 4);
    put(0, 4);
    put(54, 4);  // where the pixels start
    put(40, 4);  // the size of the info header
    put(static_cast<std::uint32_t>(header.width), 4);
    put(static_cast<std::uint32_t>(header.height), 4);
    put(1, 2);
    put(header.bitsPerPixel, 2);
    put(header.compression, 4);
    bytes += std::string(20, '\0');  // the rest of the info header
    bytes += std::string(pixelBytes, '\x7F');
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(BitmapCheck, AFileIsDecodedOnlyWhenItsHeaderFitsTheFileAndTheLimit) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* problem;  // a part of the reason; nullptr: sound
    } cases[] = {
        {"a sound 4 x 2 picture", [](const fs::path& p) { WriteBitmapFile(p, {}, 2 * 12); }, nullptr},
        {"drawn top-down", [](const fs::path& p) { WriteBitmapFile(p, {.height = -2}, 2 * 12); }, nullptr},
        {"8192 on a side",
         [](const fs::path& p) {
             WriteBitmapFile(p, {8192, 1, 8, 0}, 8192);
         },
         nullptr},
        {"run-length packed smaller than its picture",
         [](const fs::path& p) {
             WriteBitmapFile(p, {100, 100, 8, 1}, 40);
         },
         nullptr},
        {"missing", [](const fs::path&) {}, "No such file or directory"},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"text", [](const fs::path& p) { std::ofstream(p) << "these are not the pixels you are looking for"; },
         "not a bitmap"},
        {"30000 x 30000 claimed",
         [](const fs::path& p) {
             WriteBitmapFile(p, {30000, 30000, 24, 0}, 64);
         },
         "30000 x 30000 pixels, more than 8192 on a side"},
        {"8193 wide",
         [](const fs::path& p) {
             WriteBitmapFile(p, {8193, 1, 8, 0}, 8196);
         },
         "more than 8192"},
        {"more pixels claimed than the file holds",
         [](const fs::path& p) {
             WriteBitmapFile(p, {4000, 4000, 32, 0}, 1024);
         },
         "4000 x 4000 pixels, more than the file holds"},
        {"cut short by one byte", [](const fs::path& p) { WriteBitmapFile(p, {}, 2 * 12 - 1); }, "more than the file"},
        {"no pixels",
         [](const fs::path& p) {
             WriteBitmapFile(p, {0, 0, 24, 0}, 0);
         },
         "damaged header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const fs::path file = folder.path() / "picture.bmp";
        c.make(file);
        const auto problem = BitmapProblem(file.string(), 8192);
        if (!c.problem) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

}  // namespace
}  // namespace glimmer
