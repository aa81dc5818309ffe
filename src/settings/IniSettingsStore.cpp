#include "settings/IniSettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "model/SettingsTable.h"
#include "settings/IniDocument.h"

namespace glimmer {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Symbolic links followed from the settings file before giving up, as the kernel does.
constexpr int kMostLinks = 40;
// A temporary file this old is a leftover of a writer that was killed.
constexpr auto kStaleAge = std::chrono::minutes(1);
// A temporary file is named ".<file>.new-" and mkostemp's six random letters: hidden, and not
// a name a person would give a copy of their own.
constexpr std::string_view kTemporaryInfix = ".new-";
constexpr std::size_t kTemporaryLetters = 6;

std::string TemporaryPrefix(const fs::path& path) {
    return "." + path.filename().string() + std::string(kTemporaryInfix);
}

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

// The whole file, an empty text when it does not exist, nothing (and why in `failure`) when it
// cannot be read. A FIFO or a device is never waited on or read.
std::optional<std::string> ReadWholeFile(const fs::path& path, std::string& failure) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
        if (errno == ENOENT) return std::string();
        failure = "cannot read " + path.string() + ": " + ErrorText();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        failure = path.string() + " is not a regular file";
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0) return text;
        if (count < 0) {
            if (errno == EINTR) continue;
            failure = "cannot read " + path.string() + ": " + ErrorText();
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > IniSettingsStore::kLargestFile) {
            failure = path.string() + " is larger than 1 MB";
            return std::nullopt;
        }
    }
}

// The file a write replaces: the settings file itself, or the file its symbolic links lead to,
// so that a link kept by a dotfile manager stays a link. A link that leads nowhere is written
// as the file it names when that file's folder exists.
std::optional<fs::path> WriteTarget(const fs::path& path, std::string& failure) {
    fs::path target = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) {
            if (errno == ENOENT && fs::is_directory(target.parent_path())) return target;
            failure = "cannot write " + target.string() + ": " + ErrorText();
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return target;
        std::error_code error;
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            failure = "cannot follow the link " + target.string() + ": " + error.message();
            return std::nullopt;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    failure = "cannot write " + path.string() + ": too many levels of symbolic links";
    return std::nullopt;
}

// Temporary files of `target` left by writers that were killed before they could rename them.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    const auto isTemporary = [&prefix](const std::string& name) {
        return name.size() == prefix.size() + kTemporaryLetters && name.starts_with(prefix) &&
               std::all_of(name.end() - kTemporaryLetters, name.end(), [](unsigned char c) { return std::isalnum(c); });
    };
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
        std::error_code ignored;
        if (isTemporary(entry.path().filename().string()) && entry.is_regular_file(ignored) &&
            now - entry.last_write_time(ignored) > kStaleAge)
            fs::remove(entry.path(), ignored);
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
std::optional<std::string> ReplaceFile(const fs::path& path, const std::string& text) {
    std::string temporary = (path.parent_path() / TemporaryPrefix(path)).string() + "XXXXXX";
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

// One application's file as it was read.
class DocumentSnapshot final : public SettingsReader {
public:
    DocumentSnapshot(std::string_view application, IniDocument document)
        : application_(application), document_(std::move(document)) {}

    std::string ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                            std::string_view fallback) const override {
        if (!SameName(application, application_)) return std::string(fallback);
        return document_.Value(section, key).value_or(std::string(fallback));
    }

private:
    std::string application_;
    IniDocument document_;
};

}  // namespace

IniSettingsStore::IniSettingsStore(fs::path folder, std::chrono::milliseconds lockWait, Reporter report)
    : folder_(std::move(folder)), lockWait_(lockWait), report_(std::move(report)) {
    // A file-size limit then fails the write instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

fs::path IniSettingsStore::DefaultFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && *configHome == '/') return fs::path(configHome) / "glimmerdeep";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".config" / "glimmerdeep";
}

fs::path IniSettingsStore::FileOf(std::string_view application) const {
    return folder_ / (std::string(application) + ".ini");
}

IniDocument IniSettingsStore::ReadDocument(std::string_view application) const {
    std::string failure;
    const std::optional<std::string> text = ReadWholeFile(FileOf(application), failure);
    if (!text) {
        Report("settings not read: ", failure);
        return {};
    }
    return IniDocument::Parse(*text);
}

std::string IniSettingsStore::ReadSetting(std::string_view application, std::string_view section, std::string_view key,
                                          std::string_view fallback) const {
    return ReadDocument(application).Value(section, key).value_or(std::string(fallback));
}

std::unique_ptr<const SettingsReader> IniSettingsStore::Snapshot(std::string_view application) const {
    return std::make_unique<DocumentSnapshot>(application, ReadDocument(application));
}

WriteFailure IniSettingsStore::WriteSetting(std::string_view application, std::string_view section,
                                            std::string_view key, std::string_view value) {
    const WriteFailure failure = Write(application, section, key, value);
    if (failure) Report("settings not saved: ", *failure);
    return failure;
}

WriteFailure IniSettingsStore::Write(std::string_view application, std::string_view section, std::string_view key,
                                     std::string_view value) {
    std::error_code error;
    if (!fs::create_directories(folder_, error) && error)
        return "cannot create " + folder_.string() + ": " + error.message();
    const fs::path path = FileOf(application);
    // The text already stored costs nothing, not even a wait for the lock. The file is only ever
    // replaced whole, so reading it without the lock sees one complete version.
    std::string unlockedFailure;
    if (const auto stored = ReadWholeFile(path, unlockedFailure);
        stored && IniDocument::Parse(*stored).Value(section, key) == value)
        return std::nullopt;
    // The lock lives in a file of its own: the settings file itself is replaced by every write.
    const std::string lockPath = path.string() + ".lock";
    FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    struct stat lockInfo {};
    if (lock.get() < 0 || ::fstat(lock.get(), &lockInfo) != 0) return "cannot open " + lockPath + ": " + ErrorText();
    if (!S_ISREG(lockInfo.st_mode)) return lockPath + " is not a regular file";
    if (!Lock(lock.get())) {
        if (errno == EWOULDBLOCK) return "another program holds " + lockPath;
        return "cannot lock " + lockPath + ": " + ErrorText();
    }

    std::string failure;
    const std::optional<std::string> text = ReadWholeFile(path, failure);
    // Writing over a file we could not read would lose everything in it.
    if (!text) return failure;
    const std::optional<fs::path> target = WriteTarget(path, failure);
    if (!target) return failure;
    RemoveStaleTemporaries(*target);
    IniDocument document = IniDocument::Parse(*text);
    if (document.Value(section, key) == value) return std::nullopt;
    document.SetValue(section, key, value);
    return ReplaceFile(*target, document.Text());
}

bool IniSettingsStore::Lock(int fd) {
    // Once a wait has run out, the holder may keep the lock for long: until it lets go, writes
    // only try, so that neither a person nor the first-run values wait a full turn for each key.
    if (lockWait_ <= 0ms || gaveUpWaiting_) {
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (locked) gaveUpWaiting_ = false;
        return locked;
    }
    // A blocking flock waits its turn behind the other writers, which polling would not; a
    // timer aimed at this thread interrupts it at the deadline.
    struct sigaction wake {
    }, previous{};
    wake.sa_handler = [](int) {};
    sigemptyset(&wake.sa_mask);  // without SA_RESTART, so that the timer ends the wait
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGALRM;
    event._sigev_un._tid = static_cast<pid_t>(::gettid());  // glibc names no field for the thread
    timer_t timer{};
    if (::sigaction(SIGALRM, &wake, &previous) != 0) return false;
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) {
        ::sigaction(SIGALRM, &previous, nullptr);
        return false;
    }
    const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(lockWait_).count();
    const itimerspec deadline{{0, 0},
                              {static_cast<time_t>(wait / 1'000'000'000), static_cast<long>(wait % 1'000'000'000)}};
    ::timer_settime(timer, 0, &deadline, nullptr);
    const auto end = std::chrono::steady_clock::now() + lockWait_;
    int result = 0;
    while ((result = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR && std::chrono::steady_clock::now() < end) {
    }
    const int error = errno;
    ::timer_delete(timer);
    ::sigaction(SIGALRM, &previous, nullptr);
    if (result == 0) return true;
    gaveUpWaiting_ = error == EINTR;
    errno = error == EINTR ? EWOULDBLOCK : error;
    return false;
}

void IniSettingsStore::Report(std::string_view consequence, const std::string& cause) const {
    if (report_ && reported_.insert(cause).second) report_(std::string(consequence) + cause);
}

}  // namespace glimmer
