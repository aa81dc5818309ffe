/*
 * Scales a picture in two passes: Scale stretches the source rows it needs across into two row
 * buffers, then mixes those two buffers into one output row at a time. Taps works out beforehand
 * which pair of neighbouring pixels or rows an output position falls between and how they are
 * weighted, and Scale redoes this only when a size changes. Output rows are made from top to
 * bottom, so a scaled source row can serve several of them. The SSE2 and the plain paths do the
 * same arithmetic, dropping the low 8 bits of the weighted sum.
 */
#include "scene/sdl/SmoothScale.h"

#include <algorithm>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace glimmer {

namespace {

// Mixes two packed 8-bit-per-channel pixels, the second weighted by `weight` out of 256.
// Red and blue share one multiply, green and the fourth byte another.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    // The two weights add up to 256, so a channel's sum is at most 255 * 256 = 65280 and never
    // spills into the channel above it. Channels 100 and 200 with weight 64 give (100 * 192 + 200
    // * 64) >> 8 = 125.
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t redBlue = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
    // Shifted down before the multiply, these products already end in the high byte of each half,
    // so a mask is enough.
    const std::uint32_t greenRest =
        ((((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight)) & 0xFF00FF00u;
    return redBlue | greenRest;
}

const std::uint32_t* Row(const SDL_Surface& surface, int y) {
    // The pitch counts bytes and may include padding, so the offset is added before the cast to
    // pixels.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

}  // namespace

// From 2 pixels to 4, the positions -0.25, 0.25, 0.75 and 1.25 are clamped to 0 to 1 and become
// index 0 with weights 0, 64, 192 and 256.
std::vector<SmoothScaler::Tap> SmoothScaler::Taps(int sourceSize, int targetSize) {
    std::vector<Tap> taps(static_cast<std::size_t>(targetSize));
    for (int i = 0; i < targetSize; ++i) {
        // Pixel centres line up: output pixel i covers source position (i + 0.5) * scale - 0.5.
        const double at = std::clamp((i + 0.5) * sourceSize / targetSize - 0.5, 0.0, sourceSize - 1.0);
        // Stops at the last pixel but one, so that index + 1 is still in the source; the last
        // pixel is reached by weight 256 instead.
        const int index = std::min(static_cast<int>(at), std::max(sourceSize - 2, 0));
        const auto weight = static_cast<std::uint32_t>((at - index) * 256.0 + 0.5);
        taps[static_cast<std::size_t>(i)] = {index, sourceSize > 1 ? std::min(weight, 256u) : 0u};
    }
    return taps;
}

void SmoothScaler::ScaleRow(const std::uint32_t* source, std::vector<std::uint32_t>& into) const {
    into.resize(columns_.size());
    // A source one pixel wide has no right neighbour, and loading a pair would read past its row.
    if (sourceWidth_ < 2) {
        std::fill(into.begin(), into.end(), source[0]);
        return;
    }
#ifdef __SSE2__
    // The two source pixels of a column lie side by side: one load, one multiply by
    // (keep x4, weight x4), and the halves added.
    const __m128i zero = _mm_setzero_si128();
    for (std::size_t x = 0; x < columns_.size(); ++x) {
        const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + columns_[x].index));
        const __m128i weighted = _mm_mullo_epi16(_mm_unpacklo_epi8(pair, zero),
                                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(&columnWeights_[x])));
        // Moving the register down 8 bytes lays the right pixel's products over the left one's.
        // The sums may exceed 32767 but fit 16 unsigned bits, hence the logical shift.
        const __m128i sum = _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
        into[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
    }
#else
    for (std::size_t x = 0; x < columns_.size(); ++x)
        into[x] = Mix(source[columns_[x].index], source[columns_[x].index + 1], columns_[x].weight);
#endif
}

void SmoothScaler::MixRows(std::uint32_t weight, std::uint32_t* out) const {
    const int width = static_cast<int>(upper_.size());
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i lowerWeight = _mm_set1_epi16(static_cast<short>(weight));
    const __m128i upperWeight = _mm_set1_epi16(static_cast<short>(256 - weight));
    const auto mixHalf = [&](__m128i a, __m128i b) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, upperWeight), _mm_mullo_epi16(b, lowerWeight)), 8);
    };
    // Four pixels at a time; the up to three left over, or the whole row without SSE2, go through
    // Mix below.
    for (; x + 4 <= width; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&upper_[x]));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&lower_[x]));
        const __m128i low = mixHalf(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = mixHalf(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < width; ++x) out[x] = Mix(upper_[x], lower_[x], weight);
}

void SmoothScaler::Scale(const SDL_Surface& source, SDL_Surface& target, const SDL_Rect& into) {
    // Nothing is clipped beyond this check: a non-empty rectangle must lie wholly inside the
    // target, as the rows are written straight into its pixels.
    if (into.w <= 0 || into.h <= 0 || source.w <= 0 || source.h <= 0) return;
    if (source.w != sourceWidth_ || source.h != sourceHeight_ || into.w != targetWidth_ || into.h != targetHeight_) {
        sourceWidth_ = source.w;
        sourceHeight_ = source.h;
        targetWidth_ = into.w;
        targetHeight_ = into.h;
        columns_ = Taps(source.w, into.w);
        rows_ = Taps(source.h, into.h);
        columnWeights_.clear();
        for (const Tap& tap : columns_) {
            const auto keep = static_cast<std::uint16_t>(256 - tap.weight);
            const auto weight = static_cast<std::uint16_t>(tap.weight);
            columnWeights_.push_back({keep, keep, keep, keep, weight, weight, weight, weight});
        }
    }
    upperRow_ = lowerRow_ = -1;  // the source changes from one call to the next

    for (int y = 0; y < into.h; ++y) {
        const Tap& tap = rows_[static_cast<std::size_t>(y)];
        // With a source one row high both rows are row 0, and the tap's weight is 0.
        const int lower = std::min(tap.index + 1, source.h - 1);
        if (upperRow_ != tap.index) {
            // One step down the source, the former lower row becomes the upper one and only one
            // new row is scaled. From 3 rows to 6, the index goes from 0 to 1 at y = 3: row 1 is
            // swapped up and row 2 scaled. After the swap lower_ holds an outdated row, so its
            // number is reset.
            if (lowerRow_ == tap.index) {
                std::swap(upper_, lower_);
            } else {
                ScaleRow(Row(source, tap.index), upper_);
            }
            upperRow_ = tap.index;
            lowerRow_ = -1;
        }
        if (lowerRow_ != lower) {
            ScaleRow(Row(source, lower), lower_);
            lowerRow_ = lower;
        }
        MixRows(tap.weight, const_cast<std::uint32_t*>(Row(target, into.y + y)) + into.x);
    }
}

}  // namespace glimmer
