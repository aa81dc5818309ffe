#include "scene/sdl/FullScreenScene.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/EventLoop.h"
#include "platform/RandomSource.h"
#include "platform/linux/InstallFolder.h"
#include "platform/linux/SystemClock.h"
#include "scene/Form1.h"
#include "scene/sdl/SdlDrawingControl.h"
#include "settings/IniSettingsStore.h"
#include "shell/Module1.h"
#include "sound/sdl/OpenSoundControl.h"

namespace glimmer {

int RunFullScreenScene(Platform& platform) {
    SystemClock clock;
    XorshiftRandom random;
    EventLoop loop(clock);
    // The scene waits a tenth of a second at most for another program's write to end.
    IniSettingsStore store(IniSettingsStore::DefaultFolder(), std::chrono::milliseconds(100));
    Module1 shell(platform);
    shell.ScreenRect = platform.DesktopSize();
    SdlDrawingControl drawing(clock);
    const std::unique_ptr<SoundControl> sound = OpenSoundControl();

    const std::string installFolder = FindInstallFolder();
    if (installFolder.empty()) {
        std::string places;
        for (const auto& candidate : InstallFolderCandidates()) places += (places.empty() ? "" : " or ") + candidate.string();
        std::cerr << "Pelmora1: no installation folder in " << places
                  << " (set GLIMMERDEEP_HOME to the folder with the pictures); the aquarium runs without its pictures\n";
        drawing.SetPictureFolderMissing();
    }

    Form1 form({drawing, *sound, store, platform, clock, random, loop, shell, installFolder});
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
    drawing.Run(loop);
    // The scene has been taken down: the process ends at once. The system closes the window, the
    // display connection and the sound device in a moment, where taking them down piece by piece
    // waits for the display server (a host that stopped the saver expects it gone at once).
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(form.ExitCode);
}

}  // namespace glimmer
