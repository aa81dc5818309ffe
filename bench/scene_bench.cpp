// The scene against the bare reference (ReferenceScene): the cost of one drawn frame with
// every layer on, and the time from start to the first presented frame. Run by bench/run.sh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <tuple>

#include <unistd.h>

#include "ReferenceDisplay.h"
#include "ReferenceScene.h"
#include "model/SettingsTable.h"
#include "platform/linux/LinuxPlatform.h"
#include "scene/Form1.h"
#include "settings/IniSettingsStore.h"
#include "shell/sdl/ProgramScene.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;

std::string Folder() {
    const char* home = std::getenv("GLIMMERDEEP_HOME");
    return home && *home ? std::string(home) + "/" : GLIMMERDEEP_HOME_DIR;
}

// A store in a fresh folder: the first-run values, changed as given.
struct BenchStore {
    using Change = std::tuple<const char*, const char*, const char*>;  // section, key, value
    explicit BenchStore(std::initializer_list<Change> changes)
        : folder(fs::temp_directory_path() / ("glimmer-bench-" + std::to_string(::getpid()))),
          store(folder, std::chrono::seconds(1)) {
        for (const SettingKey& entry : FirstRunValues())
            store.WriteSetting(kApplication, entry.section, entry.key, entry.firstRunValue);
        for (const auto& [section, key, value] : changes) store.WriteSetting(kApplication, section, key, value);
    }
    ~BenchStore() { fs::remove_all(folder); }
    fs::path folder;
    IniSettingsStore store;
};

// The whole scene as the program builds it, with its settings in `settingsFolder` and without sound.
struct Scene {
    explicit Scene(const fs::path& settingsFolder)
        : program(platform, {.settingsFolder = settingsFolder, .sound = false, .installFolder = Folder()}),
          form(program.assembly.LoadForm()) {}
    LinuxPlatform platform;
    ProgramScene program;
    std::unique_ptr<Form1> form;
};

void SceneFrame(benchmark::State& state) {
    // A divider of 0 draws the scene on every frame event.
    BenchStore settings{{"Settings", "ShowMsg", "1"}, {"Settings", "Calendar", "1"}, {"Settings", "TunePC", "0"}};
    Scene scene(settings.folder);
    Form1& form = *scene.form;
    for (auto _ : state) {
        // Every fish in the water, every layer drawn.
        for (int k = 1; k <= kFishCount; ++k) {
            form.Fish().LetIn(k);
            scene.program.drawing.SetSpriteX(form.Fish().SpriteOf(k), 60 + 70 * k);
        }
        form.FrameTick();
    }
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);

void ReferenceFrame(benchmark::State& state) {
    SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888);
    const ReferenceScene scene(Folder());
    for (auto _ : state) scene.Draw(back);
    SDL_FreeSurface(back);
}
BENCHMARK(ReferenceFrame)->Unit(benchmark::kMicrosecond);

// From nothing to the first presented picture of the whole scene: display, 570 sprites from
// 100 files, the loop's first drawn frame. The notices are seen, so that first picture is the
// scene itself.
void SceneFirstFrame(benchmark::State& state) {
    BenchStore settings{{"Artifact", "RunMon", "True"}, {"Artifact", "TuneSS", "True"}};
    for (auto _ : state) {
        Scene scene(settings.folder);
        while (scene.program.drawing.FramesPresented() == 0) {
            const Clock::Duration wake = scene.program.runLoop.RunOnce();
            const Clock::Duration now = scene.program.clock.Now();
            if (wake > now) std::this_thread::sleep_for(wake - now);
        }
    }
}
BENCHMARK(SceneFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void ReferenceFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        ReferenceDisplay display;
        const ReferenceScene scene(Folder());
        scene.Draw(display.Back());
        display.Present();
    }
}
BENCHMARK(ReferenceFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace glimmer

BENCHMARK_MAIN();
