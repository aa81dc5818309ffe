#include "help/TopicFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace glimmer {

std::optional<std::string> ReadTopicFile(const std::filesystem::path& path, std::string& error) {
    std::error_code status;
    if (std::filesystem::is_directory(path, status)) {
        error = "is a folder";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg();
    file.seekg(0, std::ios::beg);
    if (length < 0 || static_cast<std::uintmax_t>(length) > kMaxTopicFileBytes) {
        error = length < 0 ? "cannot tell its length" : "larger than 64 MiB";
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!file.read(bytes.data(), length)) {
        error = "read failed";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace glimmer
