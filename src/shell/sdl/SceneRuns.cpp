#include "shell/sdl/SceneRuns.h"

#include <cstdlib>
#include <iostream>
#include <memory>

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
    scene.runLoop.Run();
    endIfHostWindowWentAway();
    EndProcess(form->ExitCode());
}

}  // namespace

int RunFullScreenScene(Platform& platform) { return RunScene(platform, {}); }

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
