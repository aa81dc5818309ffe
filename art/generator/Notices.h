#pragma once

#include "Canvas.h"

namespace glimmer::art {

// The two first-run notices, opaque panels drawn at (150, 70) under the scene's own two lines.
constexpr int kNoticeWidth = 500;
constexpr int kNoticeHeight = 420;

// How to slow down or speed up the fish with the tuning bar of the settings dialog.
Surface PaintTuneNotice(int deviceScale);

// Where the settings dialog is found and what it offers; `fish` shows on the fish line and
// `aquarium` on the monitor's screen.
Surface PaintSettingsNotice(const Surface& fish, const Surface& aquarium, int deviceScale);

}  // namespace glimmer::art
