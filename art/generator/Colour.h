/*
 * Colours as four doubles from 0 to 1, built from hex and blended channel by channel. Everything
 * is constexpr, so palettes can be compile-time constants.
 */
#pragma once

#include <cstdint>

namespace glimmer::art {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

// A colour written the way designers note it: 0xRRGGBB, with an opacity.
constexpr Colour Rgb(std::uint32_t hex, double alpha = 1.0) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}

constexpr Colour Mix(Colour from, Colour to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

constexpr Colour WithAlpha(Colour colour, double alpha) {
    colour.a = alpha;
    return colour;
}

// Black takes the colour's own alpha, so mixing changes the shade but leaves the opacity alone.
constexpr Colour Darker(Colour colour, double amount) { return Mix(colour, Rgb(0x000000, colour.a), amount); }
constexpr Colour Lighter(Colour colour, double amount) { return Mix(colour, Rgb(0xFFFFFF, colour.a), amount); }

}  // namespace glimmer::art
