#include "settings/IniSettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "settings/IniDocument.h"

namespace glimmer {

namespace {

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

std::string ErrorText() { return std::strerror(errno); }

// The whole file, an empty text when it does not exist, nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0) return text;
        if (count < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// Writes `text` to a temporary file beside `path`, flushes it to disk and renames it over
// `path`: readers see the old file or the new one, never a part of either.
std::optional<std::string> ReplaceFile(const std::filesystem::path& path, const std::string& text) {
    std::string temporary = path.string() + ".XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) return "cannot create " + temporary + ": " + ErrorText();
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0600;
    if (!WriteAll(file.get(), text) || ::fchmod(file.get(), mode) != 0 || ::fsync(file.get()) != 0 ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string error = ErrorText();
        ::unlink(temporary.c_str());
        return "cannot write " + path.string() + ": " + error;
    }
    return std::nullopt;
}

}  // namespace

IniSettingsStore::IniSettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path IniSettingsStore::DefaultFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && *configHome == '/') return std::filesystem::path(configHome) / "glimmerdeep";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".config" / "glimmerdeep";
}

std::filesystem::path IniSettingsStore::FileOf(std::string_view application) const {
    return folder_ / (std::string(application) + ".ini");
}

std::string IniSettingsStore::ReadSetting(std::string_view application, std::string_view section,
                                          std::string_view key, std::string_view fallback) const {
    const std::optional<std::string> text = ReadWholeFile(FileOf(application));
    if (!text) return std::string(fallback);
    return IniDocument::Parse(*text).Value(section, key).value_or(std::string(fallback));
}

void IniSettingsStore::WriteSetting(std::string_view application, std::string_view section,
                                    std::string_view key, std::string_view value) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path path = FileOf(application);
    // The lock lives in a file of its own: the settings file itself is replaced by every write.
    const std::string lockPath = path.string() + ".lock";
    FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.get() < 0) return ReportFailure("cannot open " + lockPath + ": " + ErrorText());
    while (::flock(lock.get(), LOCK_EX) != 0)
        if (errno != EINTR) return ReportFailure("cannot lock " + lockPath + ": " + ErrorText());

    const std::optional<std::string> text = ReadWholeFile(path);
    // Writing over a file we could not read would lose everything in it.
    if (!text) return ReportFailure("cannot read " + path.string() + ": " + ErrorText());
    IniDocument document = IniDocument::Parse(*text);
    // The settings dialog writes back every value it shows: the text already stored costs nothing.
    if (document.Value(section, key) == value) return;
    document.SetValue(section, key, value);
    if (const auto failure = ReplaceFile(path, document.Text())) ReportFailure(*failure);
}

void IniSettingsStore::ReportFailure(const std::string& what) {
    if (failureReported_) return;
    failureReported_ = true;
    std::cerr << "glimmerdeep: settings not saved: " << what << '\n';
}

}  // namespace glimmer
