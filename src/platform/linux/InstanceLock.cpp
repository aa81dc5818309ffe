#include "platform/linux/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/StandardError.h"

namespace glimmer {

namespace fs = std::filesystem;

namespace {

std::string ErrorText() { return std::strerror(errno); }

int OpenLockFile(const fs::path& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
}

// A folder that only this user can reach: anyone else could hold our locks and keep us out.
bool IsPrivateFolder(const fs::path& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

}  // namespace

InstanceLock::InstanceLock(fs::path folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {}

InstanceLock::~InstanceLock() {
    if (member_ >= 0) ::close(member_);
}

fs::path InstanceLock::DefaultFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/') return fs::path(runtime) / "glimmerdeep";
    return fs::temp_directory_path() / ("glimmerdeep-" + std::to_string(::getuid()));
}

bool InstanceLock::OthersRunning() {
    if (!othersRunning_) othersRunning_ = Join().value_or(false);
    return *othersRunning_;
}

std::optional<bool> InstanceLock::Join() {
    const auto cannot = [this](const std::string& why) -> std::optional<bool> {
        SayOnStandardError("cannot tell whether another copy runs: ", why);
        return std::nullopt;
    };
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) return cannot(folder_.string() + ": " + ErrorText());
    if (!IsPrivateFolder(folder_)) return cannot(folder_.string() + " is not a private folder of this user");

    // Every member holds a shared lock on the member file for its life; a newcomer asks for
    // the exclusive lock, which it gets only when nobody else is a member. The gate lets one
    // newcomer at a time ask and join, so that two never both find the other missing.
    const fs::path gatePath = folder_ / (name_ + ".gate");
    const fs::path memberPath = folder_ / (name_ + ".lock");
    const int gate = OpenLockFile(gatePath);
    if (gate < 0) return cannot(gatePath.string() + ": " + ErrorText());
    member_ = OpenLockFile(memberPath);
    if (member_ < 0) {
        ::close(gate);
        return cannot(memberPath.string() + ": " + ErrorText());
    }
    while (::flock(gate, LOCK_EX) != 0 && errno == EINTR) {
    }
    const bool alone = ::flock(member_, LOCK_EX | LOCK_NB) == 0;
    ::flock(member_, LOCK_SH | LOCK_NB);
    ::close(gate);
    return !alone;
}

}  // namespace glimmer
