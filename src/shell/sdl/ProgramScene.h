#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "display/sdl/SceneWindows.h"
#include "display/sdl/SdlDrawingControl.h"
#include "display/sdl/SdlRunLoop.h"
#include "display/wayland/WaylandConnection.h"
#include "display/wayland/WaylandRunLoop.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "platform/linux/SystemClock.h"
#include "settings/IniSettingsStore.h"
#include "shell/SceneAssembly.h"
#include "sound/DeferredSoundControl.h"

namespace glimmer {

// What differs between the ways the scene is run on the real edges.
struct SceneChoices {
    // One window over each monitor, or a host's window.
    std::unique_ptr<SceneWindows> windows = MonitorWindows();
    // When set, the scene is shown on this compositor's outputs instead of in SDL windows.
    std::unique_ptr<WaylandConnection> wayland{};
    std::filesystem::path settingsFolder = IniSettingsStore::DefaultFolder();
    // In a host's window: the user's settings are read, and only the first-run notice flags written.
    bool hostedStore = false;
    // false: a silent sound control.
    bool sound = true;
    // The folder with the pictures, ending with a slash; empty: the program's own installation
    // folder.
    std::string installFolder{};
};

// The scene on the program's real edges: the SDL drawing control and its run loop (or, on a
// Wayland compositor, the Wayland one), the SDL_mixer sound control (opened once the first
// picture is shown), the INI store, the system clock and a random source. The program runs it;
// the benchmarks measure it.
struct ProgramScene {
    ProgramScene(Platform& platform, SceneChoices choices);

    // Runs the scene until it ends.
    void Run();

    std::unique_ptr<WaylandConnection> wayland;  // nullptr for SDL windows
    IniSettingsStore userStore;
    std::unique_ptr<SettingsStore> hostedStore;  // nullptr outside a host's window
    DeferredSoundControl sound;
    std::string installFolder;  // empty when there is none
    SystemClock clock;
    XorshiftRandom random;
    SdlDrawingControl drawing;
    SceneAssembly assembly;
    SdlRunLoop runLoop;
    std::unique_ptr<WaylandRunLoop> waylandLoop;  // on a Wayland compositor
};

}  // namespace glimmer
