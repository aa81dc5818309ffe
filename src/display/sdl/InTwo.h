#pragma once

#include <cstddef>
#include <functional>

namespace glimmer {

// Runs job(0) to job(count - 1), each once, on this thread and, where there is more than one
// job and the machine more than one core, at once on a second: for the large pieces of work of
// the first frame (pictures read, halves of the picture composed). Returns when all are done.
void InTwo(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace glimmer
