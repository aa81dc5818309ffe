// Watcher: what "Pelmora1 --watch" becomes. It waits for the session to be idle and runs the
// aquarium as its child; it links none of the scene's libraries, so that it waits in little memory.
//   Watcher PELMORA1 [MINUTES]
#include <chrono>
#include <optional>

#include "model/SettingsTable.h"
#include "platform/StandardError.h"
#include "settings/IniSettingsStore.h"
#include "watch/WatchRequest.h"
#include "watch/Watcher.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || *argv[1] != '/') {
        glimmer::SayOnStandardError("the watcher is started as: Pelmora1 --watch [MINUTES]");
        return 2;
    }
    std::optional<std::chrono::milliseconds> idleTime;
    if (argc == 3) {
        idleTime = glimmer::IdleTimeFromMinutes(argv[2]);
    } else {
        const glimmer::IniSettingsStore store(glimmer::IniSettingsStore::DefaultFolder(), std::chrono::milliseconds(0));
        idleTime = glimmer::IdleTimeSetting(*store.Snapshot(glimmer::kApplication));
    }
    if (!idleTime) {
        glimmer::SayOnStandardError(glimmer::MinutesRefusal(argv[2]));
        return 2;
    }
    return glimmer::RunWatcher(*idleTime, argv[1]);
}
