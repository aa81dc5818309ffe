// Pelmora1: the Glimmerdeep screen saver.
#include <clocale>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/linux/InstalledProgram.h"
#include "platform/linux/LinuxPlatform.h"
#include "scene/sdl/FullScreenScene.h"
#include "shell/EntryProcedure.h"
#include "shell/x11/PreviewWindow.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: Pelmora1 [/s | /p WINDOW | /c | /a]\n"
    "Glimmerdeep, an animated aquarium screen saver.\n"
    "\n"
    "  /s          run the aquarium full screen (also with no argument)\n"
    "  /p WINDOW   draw the still preview into the X11 window WINDOW\n"
    "  /c          open the settings dialog\n"
    "  /a          explain how the screen-lock password is changed\n"
    "  --help      show this text\n"
    "  --version   show the version\n"
    "\n"
    "Any key other than S (sound on) and Q (sound off), a mouse button, or moving the\n"
    "mouse ends the aquarium. Settings are kept in ${XDG_CONFIG_HOME:-~/.config}/glimmerdeep/.\n";

}  // namespace

int main(int argc, char** argv) {
    // Weekday and month names and the time of day follow the user's locale.
    std::setlocale(LC_ALL, "");
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (argument == "--version") {
            std::cout << "Pelmora1 (Glimmerdeep) " << GLIMMERDEEP_VERSION << '\n';
            return 0;
        }
        commandLine += (i > 1 ? " " : "") + std::string(argument);
    }

    glimmer::LinuxPlatform platform;
    const glimmer::RunModeActions actions{
        .runScene = [&platform] { return glimmer::RunFullScreenScene(platform); },
        .showPreview = [](std::string_view commandText) { return glimmer::ShowPreview(commandText); },
        .showSettings = [] { return glimmer::ExecInstalledProgram("Setup"); },
    };
    return glimmer::EntryProcedure(commandLine, platform, actions);
}
