#pragma once

#include <filesystem>
#include <optional>

namespace glimmer {

// The running processes of one program for one user, counted by locks that the system lets go
// when a process ends, however it ends: a crashed process never blocks the next. A process
// joins once and stays counted for its whole life. Processes that join at the same moment are
// let in one after the other, so exactly one of two simultaneous starts sees the other.
class InstanceLock {
public:
    // folder: where the lock files are kept; name: the program, one lock per name.
    InstanceLock(std::filesystem::path folder, std::string name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Joins (the first time) and says whether another process had joined before this one and
    // still runs. When the locks cannot be made, says why once and answers false.
    bool OthersRunning();

    // A private folder of this user for such locks: $XDG_RUNTIME_DIR/glimmerdeep, or
    // /tmp/glimmerdeep-UID (made private to the user) when XDG_RUNTIME_DIR is unset.
    static std::filesystem::path DefaultFolder();

private:
    std::optional<bool> Join();

    std::filesystem::path folder_;
    std::string name_;
    std::optional<bool> othersRunning_;
    int member_ = -1;
};

}  // namespace glimmer
