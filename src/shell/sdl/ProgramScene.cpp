#include "shell/sdl/ProgramScene.h"

#include "display/wayland/WaylandScreens.h"
#include "platform/StandardError.h"
#include "platform/linux/InstallFolder.h"
#include "settings/HostedSettingsStore.h"
#include "sound/SilentSoundControl.h"
#include "sound/sdl/OpenSoundControl.h"

namespace glimmer {

namespace {

// The scene waits a tenth of a second at most for another program's write to end.
constexpr std::chrono::milliseconds kSceneStoreWait(100);

// The chosen folder, else the program's own installation folder; empty, and the user told so,
// when there is none.
std::string InstallFolder(std::string chosen) {
    if (!chosen.empty()) return chosen;
    std::string found = FindInstallFolder();
    if (found.empty()) {
        std::string places;
        for (const auto& candidate : InstallFolderCandidates())
            places += (places.empty() ? "" : " or ") + candidate.string();
        SayOnStandardError(
            "no installation folder in ", places,
            " (set GLIMMERDEEP_HOME to the folder with the pictures); the aquarium runs without its pictures");
    }
    return found;
}

DeferredSoundControl::Factory SoundOpener(bool sound) {
    if (sound) return OpenSoundControl;
    return [] { return std::make_unique<SilentSoundControl>(); };
}

}  // namespace

ProgramScene::ProgramScene(Platform& platform, SceneChoices choices)
    : wayland(std::move(choices.wayland)),
      userStore(choices.settingsFolder, kSceneStoreWait, SayLine),
      hostedStore(choices.hostedStore ? std::make_unique<HostedSettingsStore>(userStore) : nullptr),
      sound(SoundOpener(choices.sound)),
      installFolder(InstallFolder(std::move(choices.installFolder))),
      drawing(clock, wayland ? ScreensOn(*wayland) : ScreensIn(std::move(choices.windows))),
      assembly(drawing, sound, hostedStore ? *hostedStore : userStore, platform, clock, random, installFolder),
      runLoop(drawing, assembly.loop, clock),
      waylandLoop(wayland ? std::make_unique<WaylandRunLoop>(drawing, assembly.loop, clock, *wayland) : nullptr) {
    if (installFolder.empty()) drawing.SetPictureFolderMissing();
    // Opening the sound device can take a good part of a second; the first picture does not wait
    // for it, and a scene that ends before showing anything never opens it.
    const auto openSound = [this] { sound.Open(); };
    if (waylandLoop)
        waylandLoop->AfterFirstPresentation(openSound);
    else
        runLoop.AfterFirstPresentation(openSound);
}

void ProgramScene::Run() {
    if (waylandLoop)
        waylandLoop->Run();
    else
        runLoop.Run();
}

}  // namespace glimmer
