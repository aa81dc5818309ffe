#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace glimmer {

// Bilinear scaling of a 32-bit picture into a rectangle of a 32-bit surface of the same
// pixel layout, on the CPU. Keeps its tables and row buffers between calls, so that scaling
// the same sizes frame after frame allocates nothing.
class SmoothScaler {
public:
    void Scale(const SDL_Surface& source, SDL_Surface& target, const SDL_Rect& into);

private:
    // Where an output column or row samples the source: the left (upper) pixel and the
    // weight of the right (lower) one, out of 256.
    struct Tap {
        int index;
        std::uint32_t weight;
    };
    static std::vector<Tap> Taps(int sourceSize, int targetSize);
    // Scales one source row across into `into`.
    void ScaleRow(const std::uint32_t* source, std::vector<std::uint32_t>& into) const;
    // Mixes the two scaled rows into one output row.
    void MixRows(std::uint32_t weight, std::uint32_t* out) const;

    int sourceWidth_ = 0, sourceHeight_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::vector<Tap> columns_, rows_;
    // Each column's weights as the pixel pair's channels take them: four times the left
    // pixel's, four times the right one's.
    std::vector<std::array<std::uint16_t, 8>> columnWeights_;
    // The source rows last scaled across, and which rows they are.
    std::vector<std::uint32_t> upper_, lower_;
    int upperRow_ = -1, lowerRow_ = -1;
};

}  // namespace glimmer
