#include "scene/sdl/FullScreenScene.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "platform/EventLoop.h"
#include "platform/RandomSource.h"
#include "platform/linux/InstallFolder.h"
#include "platform/linux/InstanceLock.h"
#include "platform/linux/TerminationSignals.h"
#include "platform/linux/SystemClock.h"
#include "scene/Form1.h"
#include "scene/sdl/SdlDrawingControl.h"
#include "scene/sdl/SdlRunLoop.h"
#include "settings/HostedSettingsStore.h"
#include "settings/IniSettingsStore.h"
#include "shell/Module1.h"
#include "sound/SilentSoundControl.h"
#include "sound/sdl/OpenSoundControl.h"

namespace glimmer {

namespace {

// The scene waits a tenth of a second at most for another program's write to end.
constexpr std::chrono::milliseconds kSceneStoreWait(100);

// Loads the scene and runs it until it ends, then ends the process with its exit status.
// Returns the exit status only when the scene could not start.
int RunScene(Platform& platform, SettingsStore& store, SoundControl& sound, std::unique_ptr<SceneWindows> windows) {
    SystemClock clock;
    XorshiftRandom random;
    EventLoop loop(clock);
    Module1 shell(platform);
    shell.ScreenRect = platform.DesktopSize();
    SdlDrawingControl drawing(clock, std::move(windows));

    const std::string installFolder = FindInstallFolder();
    if (installFolder.empty()) {
        std::string places;
        for (const auto& candidate : InstallFolderCandidates()) places += (places.empty() ? "" : " or ") + candidate.string();
        std::cerr << "Pelmora1: no installation folder in " << places
                  << " (set GLIMMERDEEP_HOME to the folder with the pictures); the aquarium runs without its pictures\n";
        drawing.SetPictureFolderMissing();
    }

    Form1 form({drawing, sound, store, platform, clock, random, loop, shell, installFolder});
    form.Form_Load();
    if (loop.Quitting()) return form.ExitCode;
    if (!drawing.DisplayOpen()) {
        // Without a window nobody would see the scene or be able to end it.
        std::cerr << "Pelmora1: the display did not open: " << drawing.DisplayFailure() << '\n';
        platform.ShowMessage("Glimmerdeep", form.DisplayTroubleNotice(), true);
        form.Form_Unload();
        return 1;
    }
    platform.SetScreenSaverRunning(true);
    SdlRunLoop(drawing, loop, clock).Run();
    // The scene has been taken down: the process ends at once. The system closes the window, the
    // display connection and the sound device in a moment, where taking them down piece by piece
    // waits for the display server (a host that stopped the saver expects it gone at once).
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(form.ExitCode);
}

}  // namespace

int RunFullScreenScene(Platform& platform) {
    IniSettingsStore store(IniSettingsStore::DefaultFolder(), kSceneStoreWait);
    const std::unique_ptr<SoundControl> sound = OpenSoundControl();
    return RunScene(platform, store, *sound, MonitorWindows());
}

int RunSceneInHostWindow(LinuxPlatform& platform, unsigned long window) {
    platform.LeaveScreenToHost();
    switch (LookForHostWindow(window)) {
        case HostWindowLookup::Found: break;
        case HostWindowLookup::NoSuchWindow:
            std::cerr << "Pelmora1: 0x" << std::hex << window << " names no window on this display\n";
            return 2;
        case HostWindowLookup::NoDisplay:
            std::cerr << "Pelmora1: no display to draw the host's window on; waiting to be stopped\n";
            WaitForTerminationSignal();
            return 0;
    }

    IniSettingsStore userStore(IniSettingsStore::DefaultFolder(), kSceneStoreWait);
    HostedSettingsStore store(userStore);
    // A host runs one saver per monitor: the first of them plays the sound.
    InstanceLock soundPlayers(InstanceLock::DefaultFolder(), "sound");
    const std::unique_ptr<SoundControl> sound =
        soundPlayers.OthersRunning() ? std::make_unique<SilentSoundControl>() : OpenSoundControl();
    RunScene(platform, store, *sound, HostWindowOf(window));
    WaitForTerminationSignal();
    return 0;
}

}  // namespace glimmer
