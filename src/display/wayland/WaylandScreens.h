#pragma once

#include <memory>

#include "display/sdl/SceneScreens.h"
#include "display/wayland/WaylandConnection.h"

namespace glimmer {

// The scene's screens on the outputs of a Wayland compositor: a presenter for each output's
// screen; when outputs come or go, the screens are opened again.
std::unique_ptr<SceneScreens> ScreensOn(WaylandConnection& connection);

}  // namespace glimmer
