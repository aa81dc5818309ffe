// Replays every input the fuzzer kept through its own entry function, so that the suite (and
// its sanitizer build) checks them all on every run.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

TEST(RtfCorpus, EveryKeptInputIsReadCleanly) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(RTF_CORPUS_DIR)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0)
            << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "the corpus is missing";
}

}  // namespace
