/*
 * Builds the text of a desktop entry, finds the per-user folder it belongs in, and writes or
 * removes it there. The program path passes through two layers of escaping, first as a quoted
 * argument of Exec and then as a string value, and the order of the two matters. Failures come
 * back as a text that names the path concerned, and an empty text means success.
 */
#include "watch/AutostartEntry.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace glimmer {

namespace fs = std::filesystem;

namespace {

// One argument of Exec: always in double quotes, with the characters that are special inside
// them escaped by a backslash, and a percent sign doubled (it starts a field code otherwise).
std::string QuotedArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        // The backslash must go in before the character it escapes; a percent sign is doubled
        // instead, so "50%" becomes "50%%".
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return quoted + '"';
}

// A value of type string as the file holds it: backslashes, line breaks, tabs and carriage
// returns escaped.
std::string EscapedValue(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\t': escaped += "\\t"; break;
            case '\r': escaped += "\\r"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string AutostartEntryText(std::string_view program, std::string_view minutes) {
    std::string exec = QuotedArgument(program) + " --watch";
    // Worked example: for the program /opt/a$b and minutes 5, quoting gives "/opt/a\$b", and
    // EscapedValue then doubles the backslash, so the line reads Exec="/opt/a\\$b" --watch 5.
    if (!minutes.empty()) exec += " " + std::string(minutes);
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Glimmerdeep Aquarium Watcher\n"
           "Comment=Starts the aquarium screen saver when the session is idle\n"
           "Exec=" +
           EscapedValue(exec) +
           "\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::optional<fs::path> AutostartEntryPath(const char* configHome, const char* home) {
    fs::path config;
    if (configHome && *configHome == '/')
        config = configHome;
    else if (home && *home == '/')
        config = fs::path(home) / ".config";
    else
        return std::nullopt;
    return config / "autostart" / kAutostartFileName;
}

std::string WriteAutostartEntry(const fs::path& path, std::string_view text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return path.parent_path().string() + ": " + error.message();
    // The new text goes to a sibling in the same folder, so the rename stays within one file
    // system and replaces the old entry in one step; a reader sees the old entry or the new one,
    // not half of one.
    const fs::path written = path.string() + ".new";
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file << text;
        // Small texts sit in the stream's buffer, so a full disk may show only at the flush; the
        // check has to come after it. The block then closes the stream before the rename.
        file.flush();
        if (!file) return written.string() + ": " + std::strerror(errno);
    }
    fs::rename(written, path, error);
    if (error) {
        fs::remove(written);
        return path.string() + ": " + error.message();
    }
    return {};
}

Removal RemoveAutostartEntry(const fs::path& path) {
    std::error_code error;
    // A missing entry is no error here: remove returns false and leaves the error code clear.
    const bool removed = fs::remove(path, error);
    if (error) return {false, path.string() + ": " + error.message()};
    return {removed, {}};
}

}  // namespace glimmer
