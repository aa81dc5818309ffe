#pragma once

#include <chrono>
#include <string>

namespace glimmer {

// Watches the session for `idleTime` without input and starts the aquarium as a child process
// each time (`program` with "/s"), unless an idle inhibitor is held; returns the exit status. One watcher runs per
// user and display; a second, one where another screen saver runs, or one in a session that
// tells of no idleness, says why in one line and returns 1. SIGTERM, SIGINT and SIGHUP end it
// in order, the aquarium first; so does the end of the session.
int RunWatcher(std::chrono::milliseconds idleTime, const std::string& program);

}  // namespace glimmer
