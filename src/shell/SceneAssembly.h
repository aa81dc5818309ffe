#pragma once

#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "scene/DrawingControl.h"
#include "scene/Form1.h"
#include "settings/SettingsStore.h"
#include "sound/SoundControl.h"

namespace glimmer {

// The scene wired to its edges, with the event loop that times it: the one wiring of every way
// the scene is run. The edges are the real SDL, mixer, INI store and Linux ones in the program
// and the benchmarks (ProgramScene), recording controls and fakes in the tests.
class SceneAssembly {
public:
    // installFolder ends with a slash.
    SceneAssembly(DrawingControl& drawing, SoundControl& sound, SettingsStore& store, Platform& platform,
                  const Clock& clock, RandomSource& random, std::string installFolder);

    // A scene form on these edges, its load steps run.
    std::unique_ptr<Form1> LoadForm();

    EventLoop loop;

private:
    SceneServices services_;
};

}  // namespace glimmer
