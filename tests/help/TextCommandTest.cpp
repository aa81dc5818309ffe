/*
 * Checks what PrintDocumentText prints for a help file and the status it returns. Each test writes
 * small RTF files into two fresh folders, one made the current directory and the other passed as
 * the program's folder, and then calls PrintText, which collects both output streams as strings.
 * The current directory belongs to the whole process, so the fixture saves it before a test and
 * puts it back afterwards.
 */
#include "help/TextCommand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Result {
    int status;
    std::string out, errors;
};

Result PrintText(const std::string& file, const std::filesystem::path& programFolder) {
    std::ostringstream out, errors;
    const int status = PrintDocumentText(file, programFolder, out, errors);
    return {status, out.str(), errors.str()};
}

class TextCommand : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::create_directory(working_);
        std::filesystem::create_directory(program_);
        std::filesystem::current_path(working_);
        Write(program_ / "Install.rtf", R"({\rtf1 Installing\par})");
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // Must stay declared before working_ and program_: members are initialised in declaration
    // order, and both paths are built from root_.
    testing::TemporaryFolder root_;
    std::filesystem::path working_ = root_.path() / "work";
    std::filesystem::path program_ = root_.path() / "program";
    std::filesystem::path previous_;
};

TEST_F(TextCommand, PrintsAFileGivenByItsPath) {
    // The second paragraph has no closing \par, yet its line is still expected to end in a line
    // feed. The escape \'e9 must come out as the UTF-8 bytes of é.
    Write(working_ / "notes.rtf", R"({\rtf1 A\tab B\par caf\'e9})");
    const Result run = PrintText((working_ / "notes.rtf").string(), program_);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "A\tB\ncafé\n");
    EXPECT_EQ(run.errors, "");
}

TEST_F(TextCommand, ABareTopicNameComesFromTheProgramsFolderUnlessTheWorkingFolderHasIt) {
    EXPECT_EQ(PrintText("Install.rtf", program_).out, "Installing\n");
    Write(working_ / "Install.rtf", R"({\rtf1 Mine\par})");
    EXPECT_EQ(PrintText("Install.rtf", program_).out, "Mine\n");
}

// A FIFO without a writer would block a reader forever, and /dev/zero never ends.
TEST_F(TextCommand, AFileThatCannotBeReadIsOneLineOnStandardError) {
    ASSERT_EQ(mkfifo((working_ / "pipe.rtf").c_str(), 0600), 0);
    for (const std::string& file : {std::string("missing.rtf"), std::string("./missing.rtf"), working_.string(),
                                    std::string("pipe.rtf"), std::string("/dev/zero")}) {
        const Result run = PrintText(file, program_);
        EXPECT_EQ(run.status, 1) << file;
        EXPECT_EQ(run.out, "") << file;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(run.errors.rfind("Help: cannot read ", 0), 0u) << run.errors;
    }
}

TEST_F(TextCommand, AnEmptyFileHasNoText) {
    Write(working_ / "empty.rtf", "");
    const Result run = PrintText("empty.rtf", program_);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace glimmer
