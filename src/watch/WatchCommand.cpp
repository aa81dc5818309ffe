#include "watch/WatchCommand.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "model/SettingsTable.h"
#include "platform/StandardError.h"
#include "settings/IniSettingsStore.h"
#include "watch/AutostartEntry.h"
#include "watch/WatchRequest.h"
#include "watch/Watcher.h"

namespace glimmer {

namespace {

int Autostart(const WatchRequest& request) {
    const std::optional<std::filesystem::path> path =
        AutostartEntryPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!path) {
        SayOnStandardError("cannot find the autostart folder: neither XDG_CONFIG_HOME nor HOME is set");
        return 1;
    }
    if (request.kind == WatchRequest::Kind::AutostartOff) {
        const Removal removal = RemoveAutostartEntry(*path);
        if (!removal.failure.empty()) {
            SayOnStandardError("cannot remove the autostart entry: ", removal.failure);
            return 1;
        }
        std::cout << (removal.removed ? "Removed " : "No autostart entry to remove: ") << path->string()
                  << "\nThe watcher no longer starts at log-in.\n";
        return 0;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        SayOnStandardError("cannot tell this program's path: ", error.message());
        return 1;
    }
    if (const std::string failure = WriteAutostartEntry(*path, AutostartEntryText(program.string(), request.minutes));
        !failure.empty()) {
        SayOnStandardError("cannot write the autostart entry: ", failure);
        return 1;
    }
    const std::string minutes = request.minutes.empty() ? "the idle minutes of the settings (section Watch)"
                                                        : request.minutes + " idle minutes";
    std::cout << "Wrote " << path->string() << "\nFrom the next log-in the aquarium starts after " << minutes << ".\n";
    return 0;
}

}  // namespace

int RunWatchCommand(const std::vector<std::string>& arguments) {
    const WatchRequest request = ReadWatchRequest(arguments);
    switch (request.kind) {
        case WatchRequest::Kind::Refused: SayOnStandardError(request.refusal); return 2;
        case WatchRequest::Kind::AutostartOn:
        case WatchRequest::Kind::AutostartOff: return Autostart(request);
        case WatchRequest::Kind::Watch: break;
    }
    if (!request.minutes.empty()) return RunWatcher(*IdleTimeFromMinutes(request.minutes));
    const IniSettingsStore store(IniSettingsStore::DefaultFolder(), std::chrono::milliseconds(0));
    return RunWatcher(IdleTimeSetting(*store.Snapshot(kApplication)));
}

}  // namespace glimmer
