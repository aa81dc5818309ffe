#pragma once

#include <filesystem>
#include <vector>

namespace glimmer::art {

// Writes mono 16-bit PCM; samples run from -1 to 1.
void WriteWav(const std::filesystem::path& path, const std::vector<double>& samples, int sampleRate);

}  // namespace glimmer::art
