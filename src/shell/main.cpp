// Pelmora1: the Glimmerdeep screen saver.
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/AssetNames.h"
#include "platform/StandardError.h"
#include "platform/linux/InstalledProgram.h"
#include "platform/linux/LinuxPlatform.h"
#include "shell/EntryProcedure.h"
#include "shell/HostRequest.h"
#include "shell/sdl/SceneRuns.h"
#include "shell/x11/PreviewWindow.h"
#include "watch/WatchCommand.h"
#include "watch/WatchRequest.h"

namespace {

// Printed as it stands and not used for parsing, so a new option has to be added both here and
// where it is read.
constexpr std::string_view kUsage =
    "Usage: Pelmora1 [/s | /p WINDOW | /c | /a | --window-id WINDOW | --root]\n"
    "       Pelmora1 --watch [MINUTES] | --autostart on [MINUTES] | --autostart off\n"
    "Glimmerdeep, an animated aquarium screen saver.\n"
    "\n"
    "  /s          run the aquarium full screen (also with no argument)\n"
    "  /p WINDOW   draw the still preview into the X11 window WINDOW\n"
    "  /c          open the settings dialog\n"
    "  /a          explain how the screen-lock password is changed\n"
    "  --window-id WINDOW, -window-id WINDOW\n"
    "              run the aquarium inside the X11 window WINDOW (decimal or 0x hexadecimal)\n"
    "  --root, -root, or no argument with XSCREENSAVER_WINDOW set\n"
    "              run the aquarium inside the window XSCREENSAVER_WINDOW names, as\n"
    "              XScreenSaver, xsecurelock and MATE's screen saver start it\n"
    "  --watch [MINUTES]\n"
    "              start the aquarium by itself after MINUTES without input (fractions\n"
    "              allowed; default: IdleMinutes in section Watch of the settings, first 10),\n"
    "              unless a program such as a film player holds an idle inhibitor\n"
    "  --autostart on [MINUTES], --autostart off\n"
    "              start the watcher at every log-in (an XDG autostart entry), or no longer\n"
    "  --help      show this text\n"
    "  --version   show the version\n"
    "\n"
    "Any key other than S (sound on) and Q (sound off), a mouse button, or moving the\n"
    "mouse ends the aquarium; inside a host's window the host decides, and SIGTERM ends it.\n"
    "Settings are kept in ${XDG_CONFIG_HOME:-~/.config}/glimmerdeep/.\n";

}  // namespace

// The command line is offered to one reader after another: help and version, the watch commands, a
// screen-saver host's request, and last the run modes. The first that recognizes it decides the
// exit status.
int main(int argc, char** argv) {
    // Weekday and month names and the time of day follow the user's locale.
    std::setlocale(LC_ALL, "");
    // The same arguments are kept in two forms: joined into one text for the run modes, and
    // separate for the watch and host readers.
    std::string commandLine;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Checked while collecting, so --help or --version works at any position, and the first of
        // them wins. Nothing has been opened or started by then.
        if (argument == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (argument == "--version") {
            std::cout << "Pelmora1 (Glimmerdeep) " << GLIMMERDEEP_VERSION << '\n';
            return 0;
        }
        // The blank goes only between arguments: "/p" and "1234" become "/p 1234". The mode is
        // read from the start of this text, and the preview gets the rest along with it.
        commandLine += (i > 1 ? " " : "") + std::string(argument);
        arguments.emplace_back(argument);
    }

    // This has to come before the run modes: there "--watch" would be cut to the selector "--",
    // which stands for no mode, and the program would end with status 0 having done nothing.
    if (glimmer::IsWatchCommandLine(arguments)) return glimmer::RunWatchCommand(arguments);
    glimmer::LinuxPlatform platform;
    // getenv gives nullptr for a variable that is not set, which ReadHostRequest accepts.
    const glimmer::HostRequest host = glimmer::ReadHostRequest(arguments, std::getenv("XSCREENSAVER_WINDOW"));
    // A refused request ends here with a reason and status 2. Passed on, a lone "--root" would
    // also match no mode and end silently as a success.
    if (host.kind == glimmer::HostRequest::Kind::Refused) {
        glimmer::SayOnStandardError(host.refusal);
        return 2;
    }
    // A host's window bypasses EntryProcedure and so its single-instance rule, which lets a host
    // run several copies at once.
    if (host.kind == glimmer::HostRequest::Kind::Window) return glimmer::RunSceneInHostWindow(platform, host.window);
    // The first action refers to the local platform, which outlives it because EntryProcedure
    // calls the actions before it returns.
    const glimmer::RunModeActions actions{
        .runScene = [&platform] { return glimmer::RunFullScreenScene(platform); },
        .showPreview = [](std::string_view commandText) { return glimmer::ShowPreview(commandText); },
        .showSettings = [] { return glimmer::ExecInstalledProgram(std::string(glimmer::kSettingsProgram)); },
    };
    return glimmer::EntryProcedure(commandLine, platform, actions);
}
