/*
 * Loads the scene over the replaced edges and moves its clock from one due event to the next,
 * without real waiting.
 */
#include "support/SceneFixture.h"

#include <algorithm>

#include "model/SettingsTable.h"

namespace glimmer::testing {

SceneFixture::SceneFixture() = default;

void SceneFixture::WriteSetting(std::string_view section, std::string_view key, std::string_view value) {
    store.WriteSetting(kApplication, section, key, value);
}

Form1& SceneFixture::Load() {
    form = assembly.LoadForm();
    return *form;
}

Form1& SceneFixture::LoadSetUp() {
    WriteSetting("Settings", "SetReg", "2");
    return Load();
}

void SceneFixture::RunFor(Clock::Duration duration) {
    const Clock::Duration end = clock.Now() + duration;
    while (!loop.Quitting()) {
        const Clock::Duration next = loop.NextDue();
        // What is due exactly at the end still fires.
        if (next > end) break;
        // An overdue event must not turn the clock back.
        clock.Set(std::max(next, clock.Now()));
        loop.RunDue();
    }
    // Covers the rest after the last event, or after the loop quits early.
    if (clock.Now() < end) clock.Set(end);
}

Sprite SceneFixture::PictureSprite(std::string_view file) const {
    return drawing.SpriteLoadedFrom(std::string(kInstallFolder) + std::string(file));
}

}  // namespace glimmer::testing
