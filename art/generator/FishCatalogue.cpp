/*
 * Builds the drawing data for nine kinds of fish: outlines, colours, fins, markings, spots, lines
 * and eyes, with nothing painted here. Each species has a function that returns one filled-in
 * FishKind, and FishKinds gathers them into a list. Paddle shapes a side fin from a root and two
 * sizes, while Scatter and Joined make and combine spot lists. Coordinates are relative to the
 * fish: the nose lies near x = 1, the body ends at x = -1, and y grows downwards, so backs have
 * negative y. This holds for kinds marked Facing::Left too. The functions share no changing state.
 */
#include "FishCatalogue.h"

#include "Random.h"

namespace glimmer::art {
namespace {

// Stands in for a bare `true` as the third value of a Knot, marking a point that should stay
// sharp, such as a snout, a fin tip or the ends of the yellow tang's scalpel. Knots that leave it
// out take the default and belong to the smooth run of the outline.
constexpr bool kCorner = true;

// A pectoral fin: narrow at its root, fanning out backwards and a little downwards.
std::vector<Knot> Paddle(Point root, double length, double width)
{
    const double droop = 0.3;
    // Turns fin-relative fractions into fish coordinates. `back` is subtracted because the tail
    // lies towards negative x, and a negative `across` goes up. The droop grows with the distance
    // from the root, so the root stays put while the far end sinks. For the angelfish's
    // Paddle({0.45, 0.08}, 0.42, 0.22), the tip at(1.0, 0.05) gives x = 0.45 - 0.42 = 0.03 and y =
    // 0.08 + 0.011 + 0.126 = 0.217.
    auto at = [&](double back, double across) {
        return Knot{root.x - back * length, root.y + across * width + back * length * droop};
    };
    // The knots run from the root along the upper edge to the tip and back along the lower edge,
    // so their order must be kept or the outline crosses itself. The first knot sits 0.02 ahead of
    // the root and is the only sharp one. Callers pass the same point as the fin's `.root`; if one
    // is moved, the other has to follow or the fin would no longer turn about its own base.
    return {{root.x + 0.02, root.y, kCorner}, at(0.45, -0.45), at(0.88, -0.35), at(1.0, 0.05), at(0.85, 0.45),
            at(0.4, 0.38)};
}

// Freckles scattered over an area, the same on every build.
std::vector<Spot> Scatter(std::uint64_t seed, int count, Box area, double smallest, double largest, Colour colour,
                          unsigned on = OnBody)
{
    // A fresh generator from a fixed seed keeps each scatter independent of the others: adding a
    // species or reordering calls does not disturb existing freckles. Two scatters with the same
    // seed would repeat the same pattern, stretched to their own areas, which is why every call
    // here has its own number.
    Random random(seed);
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
        // Each spot uses three draws, in the order x, y, radius. Braces guarantee left-to-right
        // evaluation, which a plain function call would not, so the pattern does not depend on the
        // compiler. Adding, dropping or swapping a draw changes the spots that follow, whereas
        // raising `count` keeps the earlier ones and adds new ones at the end.
        const Point centre{random.Between(area.left, area.right), random.Between(area.top, area.bottom)};
        // The area bounds only the centre, so a spot can reach beyond it by up to `largest`.
        // Nothing compares a spot with the earlier ones, so they may overlap. A count of zero or
        // less yields an empty list.
        spots.push_back({centre, random.Between(smallest, largest), colour, on});
    }
    return spots;
}

// Appends `second` after `first`, keeping the order within each. Taking `first` by value lets the
// temporaries passed here be moved in and grown rather than copied, and leaves a named argument
// untouched. It also means the two lists are separate even if a caller passes the same vector
// twice, which a direct insert of a vector into itself could not cope with.
std::vector<Spot> Joined(std::vector<Spot> first, const std::vector<Spot>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A freshwater angelfish: a tall silver disc with black bars and long sail fins.
FishKind Angelfish()
{
    const Colour bar = Rgb(0x1d2023, 0.86);
    // Designated initialisers have to follow the order in which the struct declares its fields,
    // and a field left out takes its default. The sail fins reach y = -1.95 and 1.9 while the body
    // stops at ±0.7, so the whole fish is far taller than its body. The two long bars are marked
    // OnBoth and run to ±1.3 and ±1.5 so that they continue from the flank onto those fins. Each
    // sail closes through a knot inside the body, at (-0.3, ±0.3), so no gap shows where they
    // meet.
    return {
        .facing = Facing::Right,
        .length = 64,
        .bend = 0.05,
        .body = {{1.0, 0.02, kCorner}, {0.82, -0.22}, {0.55, -0.5}, {0.15, -0.7}, {-0.35, -0.6}, {-0.75, -0.32},
                 {-1.0, -0.13}, {-1.0, 0.13}, {-0.75, 0.32}, {-0.35, 0.6}, {0.1, 0.7}, {0.5, 0.55}, {0.8, 0.28},
                 {0.97, 0.1}},
        .bodyShade = {{0, Rgb(0x8f8c78)}, {0.25, Rgb(0xcfcab0)}, {0.55, Rgb(0xeceee8)}, {1, Rgb(0xd5dadd)}},
        .fins =
            {
                {.outline = {{0.35, -0.6}, {0.1, -0.95}, {-0.2, -1.45}, {-0.45, -1.95, kCorner}, {-0.55, -1.6},
                             {-0.7, -1.0}, {-0.85, -0.55}, {-0.92, -0.25}, {-0.3, -0.3}},
                 .root = {-0.2, -0.6}, .swing = 0.04,
                 .inner = Rgb(0xd9dcd6, 0.9), .outer = Rgb(0xaebfc8, 0.5),
                 .margin = Rgb(0x2a3036, 0.6), .marginWidth = 0.025, .rays = 16},
                {.outline = {{0.25, 0.6}, {0.05, 0.95}, {-0.2, 1.45}, {-0.42, 1.9, kCorner}, {-0.55, 1.55},
                             {-0.7, 0.95}, {-0.85, 0.5}, {-0.92, 0.25}, {-0.3, 0.3}},
                 .root = {-0.2, 0.6}, .swing = -0.04,
                 .inner = Rgb(0xd9dcd6, 0.9), .outer = Rgb(0xaebfc8, 0.5),
                 .margin = Rgb(0x2a3036, 0.6), .marginWidth = 0.025, .rays = 16},
                {.outline = {{-0.9, -0.14}, {-1.2, -0.35}, {-1.58, -0.66, kCorner}, {-1.5, -0.3}, {-1.46, 0},
                             {-1.5, 0.3}, {-1.58, 0.66, kCorner}, {-1.2, 0.35}, {-0.9, 0.14}},
                 .root = {-0.95, 0}, .swing = 0.18, .squash = 0.3,
                 .inner = Rgb(0xd4d8d2, 0.85), .outer = Rgb(0xb4c4cc, 0.4), .rays = 14},
                {.outline = {{0.5, 0.55}, {0.4, 0.9}, {0.2, 1.62, kCorner}, {0.3, 0.9}, {0.38, 0.55}},
                 .root = {0.44, 0.55}, .swing = 0.12, .inFront = true,
                 .inner = Rgb(0xeef0ea, 0.9), .outer = Rgb(0xe0e4e0, 0.6), .rays = 0},
                {.outline = Paddle({0.45, 0.08}, 0.42, 0.22),
                 .root = {0.45, 0.08}, .swing = 0.35, .squash = 0.4, .inFront = true,
                 .inner = Rgb(0xf2f4f0, 0.45), .outer = Rgb(0xdfe8ea, 0.3), .rays = 6},
            },
        .markings =
            {
                {.outline = {{0.95, -0.05}, {0.7, -0.48}, {0.3, -0.66}, {0.2, -0.3}, {0.55, 0.05}},
                 .colour = Rgb(0xd9a441, 0.35)},
                {.outline = {{0.79, -0.46}, {0.62, -0.46}, {0.56, 0}, {0.6, 0.46}, {0.75, 0.46}, {0.72, 0}},
                 .colour = bar},
                {.outline = {{0.06, -1.3}, {-0.14, -1.3}, {-0.06, -0.6}, {-0.01, 0}, {-0.06, 0.6}, {-0.14, 1.3},
                             {0.06, 1.3}, {0.16, 0.6}, {0.21, 0}, {0.16, -0.6}},
                 .colour = bar, .on = OnBoth},
                {.outline = {{-0.52, -1.5}, {-0.7, -1.5}, {-0.76, -0.5}, {-0.73, 0}, {-0.76, 0.5}, {-0.7, 1.5},
                             {-0.52, 1.5}, {-0.54, 0.5}, {-0.51, 0}, {-0.54, -0.5}},
                 .colour = bar, .on = OnBoth},
                {.outline = {{-0.92, -0.3}, {-1.0, -0.3}, {-1.02, 0}, {-1.0, 0.3}, {-0.92, 0.3}, {-0.94, 0}},
                 .colour = WithAlpha(bar, 0.5)},
            },
        .lines = {{.path = {{0.5, -0.36}, {0.42, 0}, {0.48, 0.36}}, .colour = Rgb(0x000000, 0.22), .width = 0.025},
                  {.path = {{0.99, 0.05}, {0.9, 0.07}}, .colour = Rgb(0x3a3a3a, 0.6), .width = 0.025}},
        .eye = {{0.68, -0.12}, 0.11, Rgb(0xb8321f)},
        .scaleSize = 0.075,
    };
}

// An ocellaris clownfish: orange, three white bands edged in black, black-rimmed round fins.
FishKind Clownfish()
{
    const Colour white = Rgb(0xfbfaf2), black = Rgb(0x141414, 0.95);
    const Colour orange = Rgb(0xf08a2e, 0.97);
    // The bands run past the body's outline: the front one spans y = -0.5 to 0.5 where the body
    // reaches only about ±0.44. Their short ends, with the black edging along them, therefore fall
    // outside the fish and only the long sides read as borders. The middle band bulges forwards to
    // x = 0.24 at mid-height. The front band's forward edge is at x = 0.56 near y = -0.15, behind
    // the eye at 0.72, so a wider band or an eye set further back would make them collide.
    return {
        .facing = Facing::Right,
        .length = 66,
        .bend = 0.06,
        .body = {{1.0, 0.06}, {0.92, -0.14}, {0.7, -0.32}, {0.35, -0.44}, {-0.1, -0.43}, {-0.55, -0.31},
                 {-0.85, -0.19}, {-1.0, -0.15}, {-1.0, 0.15}, {-0.85, 0.19}, {-0.5, 0.3}, {-0.05, 0.43},
                 {0.4, 0.42}, {0.75, 0.3}, {0.93, 0.18}},
        .bodyShade = {{0, Rgb(0xd9531a)}, {0.35, Rgb(0xf0802a)}, {0.7, Rgb(0xf59a3c)}, {1, Rgb(0xe9833a)}},
        .fins =
            {
                {.outline = {{0.45, -0.4}, {0.3, -0.6}, {0.1, -0.63}, {-0.05, -0.56}, {-0.25, -0.73}, {-0.5, -0.7},
                             {-0.72, -0.5}, {-0.86, -0.22}, {0, -0.3}},
                 .root = {-0.1, -0.42}, .swing = 0.04, .inner = orange, .outer = Rgb(0xe8742a, 0.92),
                 .margin = black, .marginWidth = 0.05, .rays = 12},
                {.outline = {{-0.1, 0.4}, {-0.25, 0.68}, {-0.5, 0.66}, {-0.7, 0.4}, {-0.86, 0.22}, {-0.3, 0.3}},
                 .root = {-0.4, 0.35}, .swing = -0.05, .inner = orange, .outer = Rgb(0xe8742a, 0.92),
                 .margin = black, .marginWidth = 0.05, .rays = 8},
                {.outline = {{-0.9, -0.15}, {-1.2, -0.36}, {-1.48, -0.42}, {-1.58, -0.16}, {-1.61, 0},
                             {-1.58, 0.16}, {-1.48, 0.42}, {-1.2, 0.36}, {-0.9, 0.15}},
                 .root = {-0.95, 0}, .swing = 0.2, .squash = 0.3, .inner = orange, .outer = Rgb(0xea7a2c, 0.9),
                 .margin = black, .marginWidth = 0.05, .rays = 12},
                {.outline = Paddle({0.43, 0.1}, 0.4, 0.26),
                 .root = {0.43, 0.1}, .swing = 0.45, .squash = 0.35, .inFront = true,
                 .inner = Rgb(0xf39a40, 0.95), .outer = Rgb(0xf08a2e, 0.85), .rays = 7},
                {.outline = {{0.35, 0.38}, {0.2, 0.6}, {0.08, 0.66}, {0.15, 0.45}},
                 .root = {0.3, 0.38}, .swing = 0.2, .inFront = true, .inner = orange, .outer = orange,
                 .margin = black, .marginWidth = 0.04, .rays = 4},
            },
        .markings =
            {
                {.outline = {{0.66, -0.5}, {0.44, -0.5}, {0.37, -0.15}, {0.42, 0.2}, {0.55, 0.5}, {0.67, 0.5},
                             {0.57, 0.2}, {0.56, -0.15}},
                 .colour = white, .edge = black, .edgeWidth = 0.05},
                {.outline = {{0.08, -0.5}, {-0.18, -0.5}, {-0.2, -0.1}, {-0.12, 0.2}, {-0.2, 0.5}, {0.02, 0.5},
                             {0.1, 0.2}, {0.24, 0.0}, {0.06, -0.2}},
                 .colour = white, .edge = black, .edgeWidth = 0.05},
                {.outline = {{-0.8, -0.3}, {-0.95, -0.3}, {-0.99, 0}, {-0.95, 0.3}, {-0.8, 0.3}, {-0.83, 0}},
                 .colour = white, .edge = black, .edgeWidth = 0.05},
            },
        .lines = {{.path = {{1.0, 0.1}, {0.9, 0.12}}, .colour = Rgb(0x5a2408, 0.7), .width = 0.025}},
        .eye = {{0.72, -0.1}, 0.1, Rgb(0xe06a1c)},
    };
}

// A copperband butterflyfish: a white disc with copper bands, a long snout and an eye-spot.
FishKind Butterflyfish()
{
    const Colour copper = Rgb(0xe67d26), edge = Rgb(0x2b1a10, 0.85);
    // The snout stretches to x = 1.24, past the usual 1.0, while the body still ends at -1.0. The
    // first copper band passes behind the eye, and the third and fourth reach ±1.1 and are OnBoth
    // because the fins rise to -1.04. The dark band near x = -1.2 lies beyond the body, so it is
    // OnFins. The eye-spot is OnFins as well: at x = -0.74 the back is at about y = -0.39 and the
    // fin's rim near -0.92, so a spot covering -0.84 to -0.64 fits between them. Moving either
    // outline means checking that fit again.
    return {
        .facing = Facing::Left,
        .length = 70,
        .bend = 0.05,
        .body = {{1.24, 0.02, kCorner}, {1.16, -0.04}, {0.95, -0.1}, {0.78, -0.25}, {0.55, -0.55}, {0.2, -0.75},
                 {-0.25, -0.72}, {-0.65, -0.48}, {-0.92, -0.2}, {-1.0, -0.14}, {-1.0, 0.14}, {-0.9, 0.22},
                 {-0.6, 0.5}, {-0.15, 0.7}, {0.3, 0.62}, {0.65, 0.35}, {0.92, 0.1}, {1.16, 0.07}},
        .bodyShade = {{0, Rgb(0xdedbd0)}, {0.5, Rgb(0xfbfaf5)}, {1, Rgb(0xe6e4dc)}},
        .fins =
            {
                {.outline = {{0.35, -0.7}, {0.1, -0.97}, {-0.35, -1.04}, {-0.75, -0.92}, {-0.97, -0.62},
                             {-1.02, -0.35}, {-0.9, -0.2}, {0, -0.4}},
                 .root = {-0.3, -0.6}, .swing = 0.04, .inner = Rgb(0xf4f2ec, 0.95), .outer = Rgb(0xe9dcb8, 0.8),
                 .margin = Rgb(0x1c1c1c, 0.7), .marginWidth = 0.03, .rays = 16},
                {.outline = {{0.15, 0.65}, {-0.2, 0.97}, {-0.6, 0.94}, {-0.92, 0.62}, {-0.97, 0.3}, {-0.3, 0.4}},
                 .root = {-0.3, 0.6}, .swing = -0.04, .inner = Rgb(0xf4f2ec, 0.95), .outer = Rgb(0xe9dcb8, 0.8),
                 .margin = Rgb(0x1c1c1c, 0.7), .marginWidth = 0.03, .rays = 12},
                {.outline = {{-0.92, -0.15}, {-1.15, -0.3}, {-1.4, -0.37}, {-1.44, 0}, {-1.4, 0.37}, {-1.15, 0.3},
                             {-0.92, 0.15}},
                 .root = {-0.95, 0}, .swing = 0.16, .squash = 0.3, .inner = Rgb(0xebe6d8, 0.85),
                 .outer = Rgb(0xdcdcd6, 0.35), .rays = 12},
                {.outline = Paddle({0.42, 0.08}, 0.36, 0.2),
                 .root = {0.42, 0.08}, .swing = 0.4, .squash = 0.4, .inFront = true,
                 .inner = Rgb(0xf6f4ee, 0.45), .outer = Rgb(0xe8e8e2, 0.3), .rays = 6},
                {.outline = {{0.4, 0.55}, {0.28, 0.8}, {0.18, 0.86, kCorner}, {0.26, 0.6}},
                 .root = {0.36, 0.55}, .swing = 0.15, .inFront = true, .inner = Rgb(0xf2e4cc, 0.9),
                 .outer = Rgb(0xe68a3a, 0.85), .rays = 3},
            },
        .markings =
            {
                {.outline = {{0.76, -0.46}, {0.6, -0.46}, {0.56, 0}, {0.6, 0.46}, {0.76, 0.46}, {0.72, 0}},
                 .colour = copper, .edge = edge, .edgeWidth = 0.03},
                {.outline = {{0.42, -0.9}, {0.25, -0.9}, {0.18, 0}, {0.25, 0.9}, {0.42, 0.9}, {0.36, 0}},
                 .colour = copper, .edge = edge, .edgeWidth = 0.03},
                {.outline = {{-0.02, -1.1}, {-0.22, -1.1}, {-0.28, 0}, {-0.22, 1.1}, {-0.02, 1.1}, {-0.08, 0}},
                 .colour = copper, .on = OnBoth, .edge = edge, .edgeWidth = 0.03},
                {.outline = {{-0.48, -1.1}, {-0.66, -1.1}, {-0.72, 0}, {-0.66, 1.1}, {-0.48, 1.1}, {-0.55, 0}},
                 .colour = copper, .on = OnBoth, .edge = edge, .edgeWidth = 0.03},
                {.outline = {{-0.86, -0.3}, {-0.98, -0.3}, {-1.01, 0}, {-0.98, 0.3}, {-0.86, 0.3}},
                 .colour = copper, .edge = edge, .edgeWidth = 0.03},
                {.outline = {{-1.18, -0.34}, {-1.25, -0.34}, {-1.27, 0}, {-1.25, 0.34}, {-1.18, 0.34}, {-1.2, 0}},
                 .colour = Rgb(0x1e1e1e, 0.75), .on = OnFins},
            },
        .spots = {{.centre = {-0.74, -0.74}, .radius = 0.1, .colour = Rgb(0x0f0f14), .on = OnFins,
                   .ring = Rgb(0xf6f4ec)}},
        .lines = {{.path = {{1.23, 0.03}, {1.15, 0.03}}, .colour = Rgb(0x2a2a2a, 0.7), .width = 0.02}},
        .eye = {{0.68, -0.06}, 0.085, Rgb(0x3a2a20)},
        .scaleSize = 0.07,
        .scaleColour = Rgb(0x000000, 0.07),
    };
}

// A blue tang: royal blue, a black "palette" along the flank, a yellow tail.
FishKind BlueTang()
{
    const Colour yellow = Rgb(0xf5c518, 0.95), black = Rgb(0x10141c, 0.95);
    // The order of the markings matters. The blue patch lies wholly inside the black palette, so
    // it can show only if it comes after it, and the yellow wedge overlaps the palette's rear end
    // in the same way. The patch's 0x2a6ee0 nearly equals the body shade 0x2a6fe0, which makes it
    // look like a hole in the black; recolour the body and the patch has to change too. The wedge
    // has three sharp corners and starts at x = -1.03, just past the body's end, so its yellow
    // joins that of the tail.
    return {
        .facing = Facing::Right,
        .length = 78,
        .bend = 0.05,
        .body = {{1.0, 0.08, kCorner}, {0.9, -0.12}, {0.65, -0.4}, {0.25, -0.58}, {-0.25, -0.56}, {-0.65, -0.38},
                 {-0.9, -0.18}, {-1.0, -0.1}, {-1.0, 0.1}, {-0.9, 0.18}, {-0.6, 0.38}, {-0.15, 0.55}, {0.3, 0.52},
                 {0.7, 0.32}, {0.92, 0.16}},
        .bodyShade = {{0, Rgb(0x1a4fb8)}, {0.4, Rgb(0x2a6fe0)}, {0.8, Rgb(0x3f86ec)}, {1, Rgb(0x2e6ad2)}},
        .fins =
            {
                {.outline = {{0.5, -0.48}, {0.3, -0.72}, {-0.1, -0.78}, {-0.5, -0.66}, {-0.8, -0.45}, {-0.95, -0.2},
                             {-0.2, -0.4}},
                 .root = {-0.2, -0.5}, .swing = 0.04, .inner = Rgb(0x2460c8, 0.95), .outer = Rgb(0x1c4fb0, 0.9),
                 .margin = black, .marginWidth = 0.05, .rays = 14},
                {.outline = {{0.15, 0.5}, {-0.1, 0.74}, {-0.5, 0.68}, {-0.82, 0.44}, {-0.95, 0.2}, {-0.3, 0.35}},
                 .root = {-0.3, 0.45}, .swing = -0.04, .inner = Rgb(0x2460c8, 0.95), .outer = Rgb(0x1c4fb0, 0.9),
                 .margin = black, .marginWidth = 0.05, .rays = 12},
                {.outline = {{-0.92, -0.1}, {-1.25, -0.32}, {-1.62, -0.56, kCorner}, {-1.46, -0.25}, {-1.41, 0},
                             {-1.46, 0.25}, {-1.62, 0.56, kCorner}, {-1.25, 0.32}, {-0.92, 0.1}},
                 .root = {-0.95, 0}, .swing = 0.18, .squash = 0.3, .inner = yellow, .outer = Rgb(0xf0b810, 0.92),
                 .margin = black, .marginWidth = 0.07, .rays = 12},
                {.outline = Paddle({0.44, 0.08}, 0.5, 0.22),
                 .root = {0.44, 0.08}, .swing = 0.4, .squash = 0.35, .inFront = true,
                 .inner = Rgb(0x2a6fe0, 0.9), .outer = Rgb(0xf5c518, 0.9), .rays = 7},
                {.outline = {{0.35, 0.45}, {0.22, 0.62}, {0.12, 0.66, kCorner}, {0.2, 0.5}},
                 .root = {0.3, 0.45}, .swing = 0.18, .inFront = true, .inner = Rgb(0x2a6fe0, 0.95),
                 .outer = Rgb(0x1c4fb0, 0.9), .rays = 3},
            },
        .markings =
            {
                {.outline = {{0.62, -0.2}, {0.35, -0.48}, {-0.1, -0.56}, {-0.6, -0.38}, {-0.96, -0.14}, {-1.02, 0.06},
                             {-0.85, 0.1}, {-0.6, -0.02}, {-0.35, 0.06}, {-0.05, 0.12}, {0.22, 0.02}, {0.45, -0.04}},
                 .colour = black},
                {.outline = {{0.1, -0.27}, {-0.1, -0.38}, {-0.38, -0.35}, {-0.52, -0.26}, {-0.36, -0.16},
                             {-0.1, -0.14}},
                 .colour = Rgb(0x2a6ee0)},
                {.outline = {{-0.8, 0.03, kCorner}, {-1.03, -0.1, kCorner}, {-1.03, 0.14, kCorner}}, .colour = yellow},
            },
        .lines = {{.path = {{0.99, 0.1}, {0.9, 0.12}}, .colour = Rgb(0x0a1a3a, 0.7), .width = 0.025}},
        .eye = {{0.68, -0.1}, 0.1, Rgb(0x1a1a28)},
    };
}

// A yellow tang: a lemon-yellow disc with a long snout and a white scalpel at the tail root.
FishKind YellowTang()
{
    const Colour fin = Rgb(0xf8cf22, 0.96);
    // These fins have no margin, so the shift from `inner` to `outer` is all that shades them. The
    // scalpel is sharp at x = -0.7 and -0.93 and rounded between, which gives a sliver 0.08 deep.
    // It must stay on the narrow tail root, where the body's half-height falls from about 0.28 to
    // 0.12. The first line is the mouth and starts at 1.09, just inside the snout's tip at 1.1, so
    // the two have to move together.
    return {
        .facing = Facing::Right,
        .length = 62,
        .bend = 0.05,
        .body = {{1.1, 0.0, kCorner}, {1.02, -0.08}, {0.8, -0.32}, {0.45, -0.62}, {0.0, -0.72}, {-0.45, -0.58},
                 {-0.82, -0.28}, {-1.0, -0.12}, {-1.0, 0.12}, {-0.82, 0.28}, {-0.45, 0.56}, {0.0, 0.7},
                 {0.45, 0.55}, {0.78, 0.28}, {1.0, 0.08}},
        .bodyShade = {{0, Rgb(0xe2ae0e)}, {0.35, Rgb(0xfbd426)}, {0.75, Rgb(0xfde35e)}, {1, Rgb(0xf0c830)}},
        .fins =
            {
                {.outline = {{0.45, -0.6}, {0.2, -0.93}, {-0.2, -1.1}, {-0.55, -1.0}, {-0.83, -0.66}, {-0.96, -0.3},
                             {-0.2, -0.5}},
                 .root = {-0.2, -0.62}, .swing = 0.04, .inner = fin, .outer = Rgb(0xf0bc18, 0.9), .rays = 18},
                {.outline = {{0.25, 0.6}, {0.0, 0.94}, {-0.4, 1.0}, {-0.76, 0.72}, {-0.96, 0.3}, {-0.3, 0.4}},
                 .root = {-0.25, 0.62}, .swing = -0.04, .inner = fin, .outer = Rgb(0xf0bc18, 0.9), .rays = 16},
                {.outline = {{-0.92, -0.12}, {-1.2, -0.33}, {-1.47, -0.44}, {-1.44, 0}, {-1.47, 0.44}, {-1.2, 0.33},
                             {-0.92, 0.12}},
                 .root = {-0.95, 0}, .swing = 0.18, .squash = 0.3, .inner = fin, .outer = Rgb(0xf2c21e, 0.85),
                 .rays = 12},
                {.outline = Paddle({0.4, 0.08}, 0.42, 0.22),
                 .root = {0.4, 0.08}, .swing = 0.4, .squash = 0.35, .inFront = true,
                 .inner = Rgb(0xfbe064, 0.75), .outer = Rgb(0xf6d040, 0.55), .rays = 7},
                {.outline = {{0.4, 0.52}, {0.26, 0.72}, {0.16, 0.76, kCorner}, {0.25, 0.56}},
                 .root = {0.35, 0.52}, .swing = 0.16, .inFront = true, .inner = fin, .outer = fin, .rays = 3},
            },
        .markings = {{.outline = {{-0.7, 0.03, kCorner}, {-0.82, -0.02}, {-0.93, 0.03, kCorner}, {-0.82, 0.06}},
                      .colour = Rgb(0xfbfbf4)}},
        .lines = {{.path = {{1.09, 0.02}, {1.0, 0.03}}, .colour = Rgb(0x6a5010, 0.7), .width = 0.025},
                  {.path = {{0.55, -0.3}, {0.47, 0}, {0.52, 0.3}}, .colour = Rgb(0x8a6a00, 0.18), .width = 0.025}},
        .eye = {{0.62, -0.18}, 0.1, Rgb(0x2a2418)},
    };
}

// A royal gramma: violet in front, gold behind, a dark line through the eye.
FishKind RoyalGramma()
{
    // `gold` is kept opaque for the rear marking and the freckles, and the fins thin it with
    // WithAlpha, so a change of hue here carries through to them. The fins' `outer` colours are
    // written out separately and need changing by hand.
    const Colour violet = Rgb(0xa64bd0, 0.92), gold = Rgb(0xf3b81f);
    // The body is violet throughout, and the gold half is one marking laid over it. Its front edge
    // wavers between x = -0.04 and -0.18, and the ten gold freckles fall from -0.04 to 0.12, just
    // ahead of it, so the two colours mingle instead of meeting at a hard line. At ±0.55 it clears
    // the upper and lower fins, whose rims are near ±0.49, and OnBoth lets it tint them. It stops
    // at x = -1.1 because the tail is gold already. The dark dot at (0.26, -0.4) sits on the fin
    // above the back.
    return {
        .facing = Facing::Left,
        .length = 64,
        .bend = 0.06,
        .body = {{1.0, 0.06}, {0.9, -0.12}, {0.6, -0.28}, {0.1, -0.33}, {-0.5, -0.26}, {-0.85, -0.16},
                 {-1.0, -0.12}, {-1.0, 0.12}, {-0.85, 0.16}, {-0.5, 0.26}, {0.1, 0.32}, {0.6, 0.27}, {0.9, 0.17}},
        .bodyShade = {{0, Rgb(0x6e2a9c)}, {0.5, Rgb(0xa64bd0)}, {1, Rgb(0x9a48c2)}},
        .fins =
            {
                {.outline = {{0.5, -0.26}, {0.3, -0.47}, {-0.2, -0.49}, {-0.6, -0.46}, {-0.85, -0.36}, {-0.92, -0.14},
                             {0, -0.2}},
                 .root = {-0.2, -0.3}, .swing = 0.04, .inner = violet, .outer = Rgb(0x8a38b8, 0.8), .rays = 14},
                {.outline = {{0.0, 0.3}, {-0.2, 0.48}, {-0.6, 0.46}, {-0.85, 0.32}, {-0.92, 0.14}, {-0.3, 0.2}},
                 .root = {-0.3, 0.3}, .swing = -0.04, .inner = WithAlpha(gold, 0.95), .outer = Rgb(0xe8a818, 0.85),
                 .rays = 10},
                {.outline = {{-0.92, -0.12}, {-1.2, -0.3}, {-1.43, -0.31}, {-1.36, 0}, {-1.43, 0.31}, {-1.2, 0.3},
                             {-0.92, 0.12}},
                 .root = {-0.95, 0}, .swing = 0.2, .squash = 0.3, .inner = WithAlpha(gold, 0.95),
                 .outer = Rgb(0xeaa816, 0.85), .rays = 10},
                {.outline = {{0.6, 0.25}, {0.45, 0.45}, {0.22, 0.64, kCorner}, {0.45, 0.3}},
                 .root = {0.55, 0.25}, .swing = 0.18, .inFront = true, .inner = violet, .outer = violet, .rays = 3},
                {.outline = Paddle({0.5, 0.05}, 0.34, 0.15),
                 .root = {0.5, 0.05}, .swing = 0.45, .squash = 0.4, .inFront = true,
                 .inner = Rgb(0xc070e0, 0.5), .outer = Rgb(0xd090f0, 0.3), .rays = 5},
            },
        .markings = {{.outline = {{-0.05, -0.55}, {-0.15, -0.2}, {-0.04, 0.0}, {-0.18, 0.2}, {-0.08, 0.55},
                                  {-1.1, 0.55}, {-1.1, -0.55}},
                      .colour = gold, .on = OnBoth}},
        .spots = Joined({{.centre = {0.26, -0.4}, .radius = 0.06, .colour = Rgb(0x141014), .on = OnFins}},
                        Scatter(61, 10, {-0.04, -0.28, 0.12, 0.28}, 0.012, 0.022, gold)),
        .lines = {{.path = {{0.98, 0.02}, {0.75, -0.1}, {0.5, -0.24}}, .colour = Rgb(0x1a1020, 0.9), .width = 0.035}},
        .eye = {{0.75, -0.08}, 0.09, Rgb(0x2c1a10)},
    };
}

// A lunar wrasse: slender and green with pink-edged scales and a yellow crescent tail.
FishKind LunarWrasse()
{
    const Colour pink = Rgb(0xe06aa8, 0.9);
    // The blue head patch runs beyond the nose and to y = ±0.4, where the body is only about ±0.25
    // deep, so only its rear edge, at x = 0.46 to 0.5, is seen as a border. Three pink face lines
    // end at x = 0.5, close to that edge, and should move with it. The crescent comes from two
    // sharp tail tips at x = -1.52 around a middle at -1.29, a notch 0.23 deep. Scales are larger
    // than on the other kinds that set `scaleSize`, and have their own pink, separate from `pink`.
    return {
        .facing = Facing::Left,
        .length = 100,
        .bend = 0.07,
        .body = {{1.0, 0.04}, {0.9, -0.12}, {0.65, -0.25}, {0.2, -0.32}, {-0.4, -0.28}, {-0.8, -0.18},
                 {-1.0, -0.13}, {-1.0, 0.13}, {-0.8, 0.17}, {-0.35, 0.27}, {0.2, 0.3}, {0.65, 0.24}, {0.9, 0.14}},
        .bodyShade = {{0, Rgb(0x1d7f66)}, {0.45, Rgb(0x34b38a)}, {0.8, Rgb(0x56c9a4)}, {1, Rgb(0x3aa88a)}},
        .fins =
            {
                {.outline = {{0.5, -0.28}, {0.3, -0.42}, {-0.3, -0.43}, {-0.8, -0.33}, {-0.93, -0.14}, {0, -0.2}},
                 .root = {-0.2, -0.3}, .swing = 0.04, .inner = Rgb(0x34a882, 0.9), .outer = pink,
                 .margin = Rgb(0x3a7ae0, 0.9), .marginWidth = 0.03, .rays = 18},
                {.outline = {{0.1, 0.28}, {-0.1, 0.42}, {-0.75, 0.34}, {-0.93, 0.14}, {-0.2, 0.2}},
                 .root = {-0.3, 0.28}, .swing = -0.04, .inner = Rgb(0x34a882, 0.9), .outer = pink,
                 .margin = Rgb(0x3a7ae0, 0.9), .marginWidth = 0.03, .rays = 14},
                {.outline = {{-0.92, -0.12}, {-1.2, -0.3}, {-1.52, -0.54, kCorner}, {-1.34, -0.22}, {-1.29, 0},
                             {-1.34, 0.22}, {-1.52, 0.54, kCorner}, {-1.2, 0.3}, {-0.92, 0.12}},
                 .root = {-0.95, 0}, .swing = 0.2, .squash = 0.3, .inner = Rgb(0xf5d23a, 0.95), .outer = pink,
                 .rays = 12},
                {.outline = Paddle({0.52, 0.04}, 0.36, 0.16),
                 .root = {0.52, 0.04}, .swing = 0.45, .squash = 0.4, .inFront = true, .inner = Rgb(0x4a78d8, 0.7),
                 .outer = pink, .rays = 6},
                {.outline = {{0.45, 0.25}, {0.35, 0.38}, {0.25, 0.4, kCorner}, {0.32, 0.28}},
                 .root = {0.42, 0.25}, .swing = 0.18, .inFront = true, .inner = Rgb(0x34a882, 0.9), .outer = pink,
                 .rays = 3},
            },
        .markings = {{.outline = {{1.1, -0.4}, {0.5, -0.4}, {0.46, 0}, {0.5, 0.4}, {1.1, 0.4}},
                      .colour = Rgb(0x4f6fcf, 0.75)}},
        .lines = {{.path = {{1.0, -0.02}, {0.72, -0.12}, {0.5, -0.2}}, .colour = pink, .width = 0.035},
                  {.path = {{0.95, 0.1}, {0.72, 0.07}, {0.5, 0.04}}, .colour = pink, .width = 0.035},
                  {.path = {{0.85, 0.18}, {0.62, 0.2}, {0.5, 0.2}}, .colour = pink, .width = 0.03},
                  {.path = {{0.99, 0.07}, {0.92, 0.08}}, .colour = Rgb(0x3a1030, 0.8), .width = 0.02}},
        .eye = {{0.76, -0.06}, 0.075, Rgb(0xd04040)},
        .scaleSize = 0.09,
        .scaleColour = Rgb(0xd0609a, 0.6),
    };
}

// A spotted catfish that grubs along the sand: flat belly, whiskers, a sail of a dorsal fin.
FishKind Catfish()
{
    const Colour fin = Rgb(0x8a7e62, 0.95), rim = Rgb(0xf2efe4, 0.95);
    const Colour dark = Rgb(0x2a2218, 0.85);
    const Colour whisker = Rgb(0xd8ccb0, 0.95);
    // The four whiskers set `.onBody = false` because they leave the head's outline: the first
    // ends at x = 1.38 while the nose is at 1.0. The last line is the gill cover and stays on the
    // body. Freckles come in two lists, since body and fins are scattered over different areas.
    // The fin area also spans much of the body, so OnFins is what keeps the two sets apart. The
    // small fin near x = -0.68 has no swing and no rays, unlike the others. The back rises to
    // -0.38 but the belly drops only to 0.28, which gives the low, flat underside.
    return {
        .facing = Facing::Left,
        .length = 96,
        .bend = 0.03,
        .body = {{1.0, 0.12}, {0.94, -0.04}, {0.75, -0.22}, {0.4, -0.36}, {0.0, -0.38}, {-0.5, -0.26},
                 {-0.85, -0.16}, {-1.0, -0.12}, {-1.0, 0.12}, {-0.85, 0.15}, {-0.4, 0.22}, {0.1, 0.28},
                 {0.6, 0.28}, {0.9, 0.22}},
        .bodyShade = {{0, Rgb(0x6e6450)}, {0.5, Rgb(0xa89a78)}, {0.85, Rgb(0xd8cdb0)}, {1, Rgb(0xcfc3a4)}},
        .fins =
            {
                {.outline = {{0.3, -0.34}, {0.2, -0.6}, {0.05, -0.86, kCorner}, {-0.15, -0.7}, {-0.35, -0.45},
                             {-0.4, -0.3}, {0, -0.3}},
                 .root = {0.0, -0.36}, .swing = 0.05, .inner = fin, .outer = Rgb(0xbdb296, 0.85), .margin = rim,
                 .marginWidth = 0.03, .rays = 10},
                {.outline = {{-0.55, -0.24}, {-0.62, -0.36}, {-0.78, -0.3}, {-0.8, -0.18}, {-0.65, -0.2}},
                 .root = {-0.68, -0.22}, .inner = fin, .outer = fin, .rays = 0},
                {.outline = {{-0.3, 0.2}, {-0.4, 0.34}, {-0.7, 0.32}, {-0.82, 0.15}, {-0.5, 0.15}},
                 .root = {-0.55, 0.2}, .swing = -0.05, .inner = fin, .outer = Rgb(0xbdb296, 0.85), .margin = rim,
                 .marginWidth = 0.025, .rays = 8},
                {.outline = {{-0.92, -0.12}, {-1.2, -0.3}, {-1.55, -0.48, kCorner}, {-1.35, -0.1}, {-1.32, 0},
                             {-1.35, 0.1}, {-1.55, 0.42, kCorner}, {-1.2, 0.28}, {-0.92, 0.12}},
                 .root = {-0.95, 0}, .swing = 0.14, .squash = 0.25, .inner = fin, .outer = Rgb(0xbdb296, 0.85),
                 .margin = rim, .marginWidth = 0.03, .rays = 12},
                {.outline = {{0.6, 0.12}, {0.35, 0.22}, {0.12, 0.36, kCorner}, {0.35, 0.32}, {0.58, 0.25}},
                 .root = {0.55, 0.18}, .swing = 0.3, .squash = 0.2, .inFront = true, .inner = fin,
                 .outer = Rgb(0xc9bfa2, 0.85), .margin = rim, .marginWidth = 0.02, .rays = 6},
                {.outline = {{0.0, 0.24}, {-0.2, 0.38}, {-0.32, 0.4, kCorner}, {-0.15, 0.3}},
                 .root = {-0.05, 0.26}, .swing = 0.15, .inFront = true, .inner = fin,
                 .outer = Rgb(0xc9bfa2, 0.85), .rays = 4},
            },
        .spots = Joined(Scatter(81, 90, {-0.95, -0.42, 0.95, 0.16}, 0.014, 0.03, dark),
                        Scatter(82, 46, {-1.5, -0.85, 0.3, 0.4}, 0.012, 0.025, dark, OnFins)),
        .lines = {{.path = {{0.97, 0.1}, {1.2, 0.1}, {1.38, 0.2}}, .colour = whisker, .width = 0.022, .onBody = false},
                  {.path = {{0.96, 0.15}, {1.15, 0.24}, {1.28, 0.42}}, .colour = whisker, .width = 0.02, .onBody = false},
                  {.path = {{0.9, 0.2}, {1.0, 0.35}, {1.04, 0.5}}, .colour = whisker, .width = 0.018, .onBody = false},
                  {.path = {{0.84, 0.22}, {0.8, 0.38}, {0.7, 0.48}}, .colour = whisker, .width = 0.018, .onBody = false},
                  {.path = {{0.55, -0.2}, {0.5, 0.05}, {0.55, 0.25}}, .colour = Rgb(0x000000, 0.2), .width = 0.025}},
        .eye = {{0.68, -0.1}, 0.07, Rgb(0xc8b070)},
    };
}

// A yellow watchman goby: a golden sitter on the sand, dotted with blue, its eyes high on the head.
FishKind Goby()
{
    const Colour sky = Rgb(0x5ab4f0), fin = Rgb(0xf0c040, 0.92), edge = Rgb(0xe8a826, 0.85);
    // The back carries two separate fins, the first ending at x = -0.05 and the second starting at
    // -0.15, so the gap between them must survive any change to either. The eye's centre at y =
    // -0.2 is barely below the back, which is at -0.24 there. The body freckles use a rectangle up
    // to 0.26 above the midline, while the tail root is only 0.12 high, so some centres can miss
    // the body. The fin freckles start at y = -0.25, level with the back, and go up to -0.55,
    // where the fins are.
    return {
        .facing = Facing::Right,
        .length = 98,
        .bend = 0.03,
        .body = {{1.0, 0.06}, {0.95, -0.1}, {0.78, -0.24}, {0.5, -0.28}, {0.0, -0.25}, {-0.6, -0.18},
                 {-1.0, -0.12}, {-1.0, 0.12}, {-0.6, 0.18}, {0.0, 0.26}, {0.5, 0.28}, {0.85, 0.22}, {0.98, 0.16}},
        .bodyShade = {{0, Rgb(0xd99a1c)}, {0.45, Rgb(0xf4c236)}, {1, Rgb(0xf8dc7a)}},
        .fins =
            {
                {.outline = {{0.35, -0.26}, {0.3, -0.5}, {0.15, -0.57}, {0.0, -0.5}, {-0.05, -0.25}, {0.15, -0.2}},
                 .root = {0.15, -0.26}, .swing = 0.06, .inner = fin, .outer = edge,
                 .margin = WithAlpha(sky, 0.9), .marginWidth = 0.022, .rays = 6},
                {.outline = {{-0.15, -0.24}, {-0.2, -0.46}, {-0.5, -0.45}, {-0.78, -0.33}, {-0.86, -0.15},
                             {-0.5, -0.15}},
                 .root = {-0.45, -0.22}, .swing = 0.04, .inner = fin, .outer = edge,
                 .margin = WithAlpha(sky, 0.9), .marginWidth = 0.022, .rays = 10},
                {.outline = {{-0.15, 0.24}, {-0.25, 0.38}, {-0.7, 0.35}, {-0.86, 0.15}, {-0.5, 0.15}},
                 .root = {-0.5, 0.22}, .swing = -0.04, .inner = fin, .outer = edge,
                 .margin = WithAlpha(sky, 0.8), .marginWidth = 0.02, .rays = 8},
                {.outline = {{-0.95, -0.12}, {-1.2, -0.25}, {-1.42, -0.19}, {-1.49, 0}, {-1.42, 0.19}, {-1.2, 0.25},
                             {-0.95, 0.12}},
                 .root = {-0.97, 0}, .swing = 0.15, .squash = 0.3, .inner = fin, .outer = edge,
                 .margin = WithAlpha(sky, 0.7), .marginWidth = 0.02, .rays = 10},
                {.outline = Paddle({0.47, 0.08}, 0.38, 0.3),
                 .root = {0.47, 0.08}, .swing = 0.35, .squash = 0.3, .inFront = true,
                 .inner = Rgb(0xf6d060, 0.85), .outer = Rgb(0xf0c040, 0.65), .rays = 8},
                {.outline = {{0.45, 0.26}, {0.35, 0.37}, {0.2, 0.37}, {0.25, 0.26}},
                 .root = {0.35, 0.27}, .swing = 0.1, .inFront = true, .inner = fin, .outer = fin, .rays = 3},
            },
        .spots = Joined(Scatter(91, 34, {-0.95, -0.26, 0.95, 0.22}, 0.016, 0.028, WithAlpha(sky, 0.9)),
                        Scatter(92, 12, {-0.8, -0.55, 0.3, -0.25}, 0.014, 0.024, WithAlpha(sky, 0.9), OnFins)),
        .lines = {{.path = {{0.55, -0.2}, {0.5, 0.05}, {0.56, 0.24}}, .colour = Rgb(0x8a5000, 0.25), .width = 0.025},
                  {.path = {{1.0, 0.1}, {0.86, 0.13}}, .colour = Rgb(0x6a3a00, 0.7), .width = 0.025}},
        .eye = {{0.76, -0.2}, 0.085, Rgb(0x3a6a9a)},
    };
}

}  // namespace

// The species functions are private to this file, so a new kind reaches the rest of the program
// only once it is listed here. Each call builds the whole list afresh and hands it to the caller,
// and because the scatter seeds are fixed, repeated calls give the same fish.
std::vector<FishKind> FishKinds()
{
    // The list order is the order callers see, so adding new kinds at the end keeps existing
    // positions unchanged. A braced list copies its elements into the vector, which costs a little
    // extra for each kind's nested lists.
    return {Angelfish(), Clownfish(), Butterflyfish(), BlueTang(), YellowTang(),
            RoyalGramma(), LunarWrasse(), Catfish(), Goby()};
}

}  // namespace glimmer::art
