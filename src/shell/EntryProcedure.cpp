#include "shell/EntryProcedure.h"

#include <string>

#include "platform/StandardError.h"
#include "shell/RunMode.h"

namespace glimmer {

namespace {

constexpr const char* kPasswordNotice =
    "Glimmerdeep has no password of its own.\n\n"
    "On this desktop the screen locker asks for your login password; "
    "change it with your desktop's user settings or the passwd command.";

}  // namespace

int EntryProcedure(std::string_view commandLine, Platform& platform, const RunModeActions& actions) {
    const std::string commandText = CommandText(commandLine);
    const std::string selector = ModeSelector(commandText);
    const bool displayPropertiesOpen = platform.TopLevelWindowExists("Display Properties");
    // Asked in every mode, so that every running copy counts for the next "/s".
    const bool anotherInstanceRuns = platform.AnotherInstanceRuns();

    // A second "/s" is not started while one runs, unless the desktop's display settings
    // are open and asked for it.
    if (selector == "/s" && !displayPropertiesOpen && anotherInstanceRuns) return 0;

    const RunMode mode = ModeFor(selector);
    // Without a display nothing can be shown, and the one line says why. The settings dialog, a
    // program of its own, finds its display itself.
    if (mode != RunMode::None && mode != RunMode::Configure) {
        if (const std::string why = platform.WhyNoDisplay(); !why.empty()) {
            SayOnStandardError(why);
            return 1;
        }
    }

    switch (mode) {
        case RunMode::Run: return actions.runScene();
        case RunMode::Preview: return actions.showPreview(commandText);
        case RunMode::Configure: return actions.showSettings();
        case RunMode::ChangePassword: return platform.ShowMessage("Glimmerdeep", kPasswordNotice, false) ? 0 : 1;
        case RunMode::None: return 0;
    }
    return 0;
}

}  // namespace glimmer
