/*
 * Checks the desktop entry that starts the watcher with the user's session: its text, its place
 * and its file. The text is compared by its Exec line, the place is worked out from two folder
 * values without touching the disk, and the writing and removing run on real files in a temporary
 * folder. Failures come back as text, where an empty string means success.
 */
#include "watch/AutostartEntry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TemporaryFolder.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;

// Returns the first line that starts with Exec=, without its line end. A text without one gives an
// empty string, which then fails the caller's comparison.
std::string ExecLine(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Exec=", 0) == 0) return line;
    return {};
}

TEST(AutostartEntry, RunsTheWatcherByItsQuotedAbsolutePath) {
    const std::string text = AutostartEntryText("/usr/bin/Pelmora1", "15");
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
    EXPECT_EQ(ExecLine(text), "Exec=\"/usr/bin/Pelmora1\" --watch 15");
    // Empty minutes leave the argument out altogether, with no trailing space after --watch.
    EXPECT_EQ(ExecLine(AutostartEntryText("/usr/bin/Pelmora1", "")), "Exec=\"/usr/bin/Pelmora1\" --watch");

    // Inside the quotes: " ` $ \ take a backslash, % is doubled; then the value's own escapes
    // double every backslash.
    const std::pair<const char*, const char*> paths[] = {
        {"/home/a b/Pelmora1", R"(Exec="/home/a b/Pelmora1" --watch)"},
        {"/opt/\"q\"/Pelmora1", R"(Exec="/opt/\\"q\\"/Pelmora1" --watch)"},
        {"/opt/$HOME`x`/Pelmora1", R"(Exec="/opt/\\$HOME\\`x\\`/Pelmora1" --watch)"},
        {"/opt/back\\slash/Pelmora1", R"(Exec="/opt/back\\\\slash/Pelmora1" --watch)"},
        {"/opt/100%/Pelmora1", R"(Exec="/opt/100%%/Pelmora1" --watch)"},
        {"/opt/tab\there/Pelmora1", R"(Exec="/opt/tab\there/Pelmora1" --watch)"},
    };
    // The expected lines are raw strings, so each backslash in them is in the file. One backslash
    // in a path becomes two by the quoting and four by the value's escapes; a tab is written as a
    // single backslash and t.
    for (const auto& [path, exec] : paths) EXPECT_EQ(ExecLine(AutostartEntryText(path, "")), exec) << path;
}

TEST(AutostartEntry, LivesInTheUsersAutostartFolder) {
    EXPECT_EQ(AutostartEntryPath("/cfg", "/home/a"), fs::path("/cfg/autostart/glimmerdeep-watch.desktop"));
    EXPECT_EQ(AutostartEntryPath(nullptr, "/home/a"), fs::path("/home/a/.config/autostart/glimmerdeep-watch.desktop"));
    EXPECT_EQ(AutostartEntryPath("", "/home/a"), fs::path("/home/a/.config/autostart/glimmerdeep-watch.desktop"));
    // A relative configuration folder counts as unset, like a null or empty one, and the home
    // folder's .config is used. With no absolute home either, there is no path.
    EXPECT_EQ(AutostartEntryPath("cfg", "/home/a"), fs::path("/home/a/.config/autostart/glimmerdeep-watch.desktop"));
    EXPECT_EQ(AutostartEntryPath(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(AutostartEntryPath("cfg", "home"), std::nullopt);
}

TEST(AutostartEntry, IsWrittenWholeOverAnOlderOneAndRemovedOnce) {
    testing::TemporaryFolder folder;
    // Neither config nor autostart exists yet, so the first write has to create both.
    const fs::path path = folder.path() / "config/autostart" / kAutostartFileName;
    // The older text is longer than the new one, so a write that did not cut the file would leave
    // a tail.
    EXPECT_EQ(WriteAutostartEntry(path, "long old text\nof two lines\n"), "");
    EXPECT_EQ(WriteAutostartEntry(path, "new\n"), "");
    std::ifstream file(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "new\n");
    EXPECT_EQ(fs::directory_iterator(path.parent_path())->path(), path);  // nothing left beside it

    const Removal first = RemoveAutostartEntry(path);
    EXPECT_TRUE(first.removed);
    EXPECT_EQ(first.failure, "");
    // A missing entry is no failure: nothing was removed, and there is nothing to report.
    const Removal second = RemoveAutostartEntry(path);
    EXPECT_FALSE(second.removed);
    EXPECT_EQ(second.failure, "");

    // A folder in the way of the autostart folder: said, not thrown.
    std::ofstream(folder.path() / "blocked");
    // "blocked" is a plain file, so no folder can be made below it.
    EXPECT_NE(WriteAutostartEntry(folder.path() / "blocked/autostart" / kAutostartFileName, "x"), "");
}

}  // namespace
}  // namespace glimmer
