#pragma once

#include <chrono>
#include <memory>

#include "platform/EventLoop.h"
#include "scene/Form1.h"
#include "settings/IniSettingsStore.h"
#include "shell/SceneAssembly.h"
#include "support/FakePlatform.h"
#include "support/ManualClock.h"
#include "support/RecordingDrawingControl.h"
#include "support/RecordingSoundControl.h"
#include "support/ScriptedRandom.h"
#include "support/TemporaryFolder.h"

namespace glimmer::testing {

// A scene with every edge replaced: a store in a temporary folder, recording drawing and
// sound controls, a fake platform, scripted random numbers and a manual clock.
// Write settings first, then Load(), then RunFor() to let scene time pass.
class SceneFixture {
public:
    SceneFixture();

    // Where the scene's pictures and sound are taken from.
    static constexpr std::string_view kInstallFolder = "/opt/glimmerdeep/";

    void WriteSetting(std::string_view section, std::string_view key, std::string_view value);
    // Creates the scene form and runs its load steps.
    Form1& Load();
    // Loads a scene whose store has been set up before (SetReg 2), so that the settings a
    // test wrote are not replaced by the first-run values.
    Form1& LoadSetUp();
    // Moves the clock on by `duration`, firing every frame event and timer tick at the
    // moment it is due.
    void RunFor(Clock::Duration duration);
    // The sprite of the picture file of the installation folder; 0 when it was not loaded.
    Sprite PictureSprite(std::string_view file) const;

    TemporaryFolder folder;
    IniSettingsStore store{folder.path(), std::chrono::seconds(1)};
    ManualClock clock;
    RecordingDrawingControl drawing{clock};
    RecordingSoundControl sound;
    FakePlatform platform;
    ScriptedRandom random;
    SceneAssembly assembly{drawing, sound, store, platform, clock, random, std::string(kInstallFolder)};
    EventLoop& loop = assembly.loop;
    std::unique_ptr<Form1> form;
};

}  // namespace glimmer::testing
