#pragma once

#include <sys/types.h>

#include <string>

namespace glimmer {

// The aquarium as the watcher's child: this program again, started with "/s" and without a
// shell, on every monitor. It is ended with the watcher, however the watcher ends.
class AquariumChild {
public:
    // `program`: this program's path (the link /proc/self/exe leads to; by its name the aquarium
    // is known to ps and pkill).
    explicit AquariumChild(std::string program) : program_(std::move(program)) {}
    ~AquariumChild() { Stop(); }
    AquariumChild(const AquariumChild&) = delete;
    AquariumChild& operator=(const AquariumChild&) = delete;

    // Starts it; false (said on standard error) when no process could be made.
    bool Start();
    bool Running() const { return pid_ > 0; }
    // After SIGCHLD: whether the aquarium has ended (its process is then gone).
    bool Ended();
    // Ends it with SIGTERM, as a host would, and waits for it (SIGKILL after five seconds).
    void Stop();

private:
    std::string program_;
    pid_t pid_ = 0;
};

}  // namespace glimmer
