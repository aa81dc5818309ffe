#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace glimmer {

// Larger files are refused rather than read: help topics are a few kilobytes.
inline constexpr std::uintmax_t kMaxTopicFileBytes = 64u << 20;

// A regular file's bytes, opened and closed within the call, never waiting on the file; nothing
// when it cannot be read or is no regular file (a FIFO, a device, a folder), with the reason in
// `error` (a message for people).
std::optional<std::string> ReadTopicFile(const std::filesystem::path& path, std::string& error);

}  // namespace glimmer
