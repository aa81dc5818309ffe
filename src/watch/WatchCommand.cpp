/*
 * Carries out a watch request from the command line: it switches the autostart entry on or off, or
 * hands over to the separate watcher program. The arguments are parsed first, and the kind of
 * request decides the path. Exit codes tell the failures apart: 2 for refused arguments, 1 for an
 * autostart change that could not be made.
 */
#include "watch/WatchCommand.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "model/AssetNames.h"
#include "platform/StandardError.h"
#include "platform/linux/InstallFolder.h"
#include "platform/linux/InstalledProgram.h"
#include "watch/AutostartEntry.h"
#include "watch/WatchRequest.h"

namespace glimmer {

namespace {

int Autostart(const WatchRequest& request) {
    const std::optional<std::filesystem::path> path =
        AutostartEntryPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!path) {
        SayOnStandardError("cannot find the autostart folder: neither XDG_CONFIG_HOME nor HOME is set");
        return 1;
    }
    // Switching off comes before the program's path is looked up, because removal needs only the
    // entry's own path.
    if (request.kind == WatchRequest::Kind::AutostartOff) {
        const Removal removal = RemoveAutostartEntry(*path);
        if (!removal.failure.empty()) {
            SayOnStandardError("cannot remove the autostart entry: ", removal.failure);
            return 1;
        }
        // Having nothing to remove still counts as success, since the wanted state is reached;
        // only the wording differs.
        std::cout << (removal.removed ? "Removed " : "No autostart entry to remove: ") << path->string()
                  << "\nThe watcher no longer starts at log-in.\n";
        return 0;
    }
    const std::filesystem::path program = ExecutablePath();
    // An entry without a program could start nothing, so an empty path stops here, before any
    // older entry is replaced.
    if (program.empty()) {
        SayOnStandardError("cannot tell this program's path");
        return 1;
    }
    if (const std::string failure = WriteAutostartEntry(*path, AutostartEntryText(program.string(), request.minutes));
        !failure.empty()) {
        SayOnStandardError("cannot write the autostart entry: ", failure);
        return 1;
    }
    // Empty minutes add no number after --watch in the entry, so the message points to the
    // settings instead.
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
    // The watcher is a program of its own that links none of the scene's libraries.
    std::vector<std::string> watcherArguments{ExecutablePath().string()};
    // The list begins with this program's own path. The minutes follow only when they were given;
    // an empty argument would not be the same as none.
    if (!request.minutes.empty()) watcherArguments.push_back(request.minutes);
    return ExecInstalledProgram(std::string(kWatcherProgram), watcherArguments);
}

}  // namespace glimmer
