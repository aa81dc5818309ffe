#pragma once

#include "Gallery.h"

namespace glimmer::art {

// Every picture on a checkerboard with its name, so that a reviewer sees the set at once.
// The composed scene comes first.
Surface ContactSheet(const Gallery& gallery, const Surface& composedScene);

}  // namespace glimmer::art
