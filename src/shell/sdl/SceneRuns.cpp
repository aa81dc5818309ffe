#include "shell/sdl/SceneRuns.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "display/sdl/SceneWindows.h"
#include "platform/StandardError.h"
#include "platform/linux/InstanceLock.h"
#include "platform/linux/NoDisplay.h"
#include "platform/linux/TerminationSignals.h"
#include "shell/sdl/ProgramScene.h"

namespace glimmer {

namespace {

// The process ends at once. The system closes the window, the display connection and the sound
// device in a moment, where taking them down piece by piece waits for the display server (a host
// that stopped the saver expects it gone at once).
[[noreturn]] void EndProcess(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(status);
}

// Loads the scene and runs it until it ends, then ends the process with its exit status.
// Returns the exit status only when the scene could not start.
int RunScene(Platform& platform, SceneChoices choices) {
    ProgramScene scene(platform, std::move(choices));
    const std::unique_ptr<Form1> form = scene.assembly.LoadForm();
    // A host's window that went away, at the start or later, ends the scene as closing it does.
    const auto endIfHostWindowWentAway = [&scene] {
        if (!scene.drawing.DisplayGone()) return;
        SayOnStandardError(scene.drawing.DisplayFailure());
        EndProcess(0);
    };
    endIfHostWindowWentAway();
    if (scene.assembly.loop.Quitting()) return form->ExitCode();
    if (!scene.drawing.DisplayOpen()) {
        // Without a window nobody would see the scene or be able to end it.
        SayOnStandardError("the display did not open: ", scene.drawing.DisplayFailure());
        platform.ShowMessage("Glimmerdeep", form->DisplayTroubleNotice(), true);
        form->Form_Unload();
        return 1;
    }
    platform.SetScreenSaverRunning(true);
    scene.Run();
    endIfHostWindowWentAway();
    EndProcess(form->ExitCode());
}

// The compositor of a Wayland session, when the scene is to be shown on it; else nullptr: the
// scene goes to SDL (on X11, or on Wayland through SDL's own driver or XWayland).
std::unique_ptr<WaylandConnection> WaylandSession() {
    const char* given = std::getenv("GLIMMERDEEP_WAYLAND");
    const std::string_view choice = given ? given : "";
    if (!InWaylandSession() || choice == "sdl") return nullptr;
    std::string failure;
    std::unique_ptr<WaylandConnection> connection = WaylandConnection::Open(
        choice == "toplevel" ? WaylandConnection::Shell::Toplevel : WaylandConnection::Shell::OverlayWherePossible,
        failure);
    if (!connection) SayOnStandardError(failure, "; the aquarium is shown through SDL");
    return connection;
}

}  // namespace

int RunFullScreenScene(LinuxPlatform& platform) {
    std::unique_ptr<WaylandConnection> compositor = WaylandSession();
    if (!compositor) return RunScene(platform, {});
    // The scene owns the connection; it asks for the monitor to stay on only while it runs.
    platform.KeepAwakeThrough([&connection = *compositor](bool keepAwake) { connection.KeepAwake(keepAwake); });
    return RunScene(platform, {.wayland = std::move(compositor)});
}

int RunSceneInHostWindow(LinuxPlatform& platform, unsigned long window) {
    platform.LeaveScreenToHost();
    switch (LookForHostWindow(window)) {
        case HostWindowLookup::Found: break;
        case HostWindowLookup::NoSuchWindow:
            SayOnStandardError("0x", std::hex, window, " names no window on this display");
            return 2;
        case HostWindowLookup::NoDisplay: SayOnStandardError(NoDisplayReason()); return 1;
    }

    // A host runs one saver per monitor: the first of them plays the sound.
    InstanceLock soundPlayers(InstanceLock::DefaultFolder(), "sound");
    RunScene(platform, {.windows = HostWindowOf(window), .hostedStore = true, .sound = !soundPlayers.OthersRunning()});
    WaitForTerminationSignal();
    return 0;
}

}  // namespace glimmer
