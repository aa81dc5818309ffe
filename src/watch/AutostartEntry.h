#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glimmer {

// The XDG autostart entry that starts the watcher at log-in.
inline constexpr std::string_view kAutostartFileName = "glimmerdeep-watch.desktop";

// The entry's text: it runs `program` (an absolute path, quoted and escaped as desktop
// entries require) with "--watch", and `minutes` after it unless empty.
std::string AutostartEntryText(std::string_view program, std::string_view minutes);

// ${XDG_CONFIG_HOME:-$HOME/.config}/autostart/glimmerdeep-watch.desktop from the values of those
// variables (nullptr when unset; a relative XDG_CONFIG_HOME counts as unset); nullopt when
// neither gives an absolute folder.
std::optional<std::filesystem::path> AutostartEntryPath(const char* configHome, const char* home);

// Writes `text` as the entry `path` (making its folder), replacing any older one whole; returns
// why it could not, or an empty text.
std::string WriteAutostartEntry(const std::filesystem::path& path, std::string_view text);

// Removes the entry `path`; returns whether there was one, or why it could not be removed.
struct Removal {
    bool removed = false;
    std::string failure;
};
Removal RemoveAutostartEntry(const std::filesystem::path& path);

}  // namespace glimmer
