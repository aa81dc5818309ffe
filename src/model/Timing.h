#pragma once

namespace glimmer {

// The scene's frame event is raised this many times a second of wall time; the scene is drawn on
// every TunePC-th one.
constexpr int kFrameEventsPerSecond = 360;

}  // namespace glimmer
