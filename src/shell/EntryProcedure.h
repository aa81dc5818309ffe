#pragma once

#include <functional>
#include <string_view>

#include "platform/Platform.h"

namespace glimmer {

// What each run mode opens; each returns the program's exit status.
struct RunModeActions {
    std::function<int()> runScene;
    std::function<int(std::string_view commandText)> showPreview;
    std::function<int()> showSettings;
};

// Reads the command line, applies the single-instance rule and opens the one window that
// belongs to the mode. Returns the program's exit status.
int EntryProcedure(std::string_view commandLine, Platform& platform, const RunModeActions& actions);

}  // namespace glimmer
