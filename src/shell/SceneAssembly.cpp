/*
 * Bundles the scene's edges and the event loop into the services that each form is built on.
 */
#include "shell/SceneAssembly.h"

namespace glimmer {

// The services take the loop, so it has to be declared before them.
SceneAssembly::SceneAssembly(DrawingControl& drawing, SoundControl& sound, SettingsStore& store, Platform& platform,
                             const Clock& clock, RandomSource& random, std::string installFolder)
    : loop(clock), services_{drawing, sound, store, platform, clock, random, loop, std::move(installFolder)} {}

std::unique_ptr<Form1> SceneAssembly::LoadForm() {
    auto form = std::make_unique<Form1>(services_);
    // Callers receive the form already loaded.
    form->Form_Load();
    return form;
}

}  // namespace glimmer
