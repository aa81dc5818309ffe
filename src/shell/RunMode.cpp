/*
 * Turns the command line into a run mode in three steps, each working on the result of the one
 * before.
 */
#include "shell/RunMode.h"

#include <algorithm>
#include <cctype>

#include "settings/Conversions.h"

namespace glimmer {

std::string CommandText(std::string_view commandLine) {
    std::string text(Trimmed(commandLine));
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "/P:1234" has become "/p:1234" by now and gives "/p"; ModeFor knows lower-case selectors only.
std::string ModeSelector(std::string_view commandText) { return std::string(commandText.substr(0, 2)); }

RunMode ModeFor(std::string_view modeSelector) {
    if (modeSelector.empty() || modeSelector == "/s") return RunMode::Run;
    if (modeSelector == "/p") return RunMode::Preview;
    if (modeSelector == "/c") return RunMode::Configure;
    if (modeSelector == "/a") return RunMode::ChangePassword;
    return RunMode::None;
}

}  // namespace glimmer
