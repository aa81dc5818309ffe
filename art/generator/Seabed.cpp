/*
 * Paints the sandy bottom and what lies on it. PaintSand fills the area under a wavy edge and uses
 * it as a clip for ripples, caustics, grains and a final haze. PaintSandDetails adds pebbles,
 * shells and starfish and has to come later, as the fill is opaque; PaintSandHeap lays a mound in
 * the same shading. SeabedAt gives the edge's height to them and to other code. The stage draws
 * from `random` and its surroundings from `beyond`, so changes to the scenery leave the stage's
 * scatter alone. Below the stage, NearnessAt makes things sparser while their sizes grow.
 */
#include "Seabed.h"

#include "Canvas.h"
#include "Shape.h"
#include "World.h"
#include "model/StageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glimmer::art {
namespace {

constexpr double kPi = std::numbers::pi;

// Sand is darker and bluer further back, where more water lies between it and the viewer.
Pattern SandShade() {
    // Tied to heights in the world and not to the shape being filled, so a heap matches the sand
    // around it. It starts 12 pixels above kSandLine because the edge can rise 10.5 above it.
    Pattern sand(cairo_pattern_create_linear(0, kSandLine - 12, 0, kStageHeight));
    AddStop(sand.get(), 0.0, Rgb(0x7f9c98));
    AddStop(sand.get(), 0.12, Rgb(0xb2a88a));
    AddStop(sand.get(), 0.45, Rgb(0xd2bd92));
    AddStop(sand.get(), 1.0, Rgb(0xe8d4a8));
    return sand;
}

// The sand runs on through the whole world.
void TraceSand(cairo_t* cr) {
    constexpr int kStep = 4;
    // Starts beyond the widest margin, at -704 for a margin of 700, and ends as far beyond the
    // stage's other side, so the upright ends of the outline lie outside both margins.
    constexpr int kFirst = -(kWidestMargin / kStep + 1) * kStep, kLast = kStageWidth - kFirst;
    cairo_move_to(cr, kFirst, kWorldBottom);
    for (int x = kFirst; x <= kLast; x += kStep) cairo_line_to(cr, x, SeabedAt(x));
    cairo_line_to(cr, kLast, kWorldBottom);
    cairo_close_path(cr);
}

// Below the stage SandShade carries on from its last two stops (d2bd92 at 0.45, e8d4a8 at the
// stage's bottom), levels off and turns a little deeper towards the front.
void PaintSandBelowStage(cairo_t* cr) {
    constexpr double kShadeTop = kSandLine - 12;
    // The pixels between SandShade's last two stops, over which its last colour change takes
    // place. The two colours and the 0.45 repeat that gradient and have to change with it, or a
    // seam shows at the stage's lower edge.
    constexpr double kLastStopsApart = (1 - 0.45) * (kStageHeight - kShadeTop);
    const Pattern below = ContinuationPattern(
        {Rgb(0xe8d4a8), Rgb(0xd2bd92), kLastStopsApart, 30, Rgb(0xd9c59c), kWorldBottom - kStageHeight},
        {0, kStageHeight}, {0, 1});
    cairo_rectangle(cr, kWorldLeft, kStageHeight, kWorldRight - kWorldLeft, kWorldBottom - kStageHeight);
    cairo_set_source(cr, below.get());
    cairo_fill(cr);
}

// How much nearer than the stage's lower edge the sand at `y` is: 1 there, more below it, as
// the caustics on the stage grow towards the front.
double NearnessAt(double y) { return std::max(1.0, (y - kSandLine + 56) / (kStageHeight - kSandLine + 56)); }

// Below the stage things are spread out by nearness: this keeps one in every nearness squared.
bool KeptAtNearness(Random& random, double y) { return random.Uniform() * NearnessAt(y) * NearnessAt(y) < 1; }

// `x0` and `y0` give the left end. `depth` is 0 at the back of the sand, 1 near the stage's lower
// edge and more below that. `bow` moves the middle up or down, in pixels, and `phase` shifts the
// small wave.
struct Ripple {
    double x0, y0, length, depth, bow, phase;
};

// A long low ridge left by the current, with a lit crest and a shaded trough.
void StrokeRipple(cairo_t* cr, const Ripple& ripple) {
    for (const auto& [offset, colour] : {std::pair{0.0, Rgb(0x6f5a3a, 0.16)}, std::pair{1.6, Rgb(0xfff4d8, 0.2)}}) {
        cairo_move_to(cr, ripple.x0, ripple.y0 + offset);
        // The limit just above 1 lets the last of the 20 steps count despite rounding. The bow is
        // 0 at both ends and full in the middle; the small wave adds up to 1.5 pixels either way.
        for (double t = 0; t <= 1.0001; t += 0.05)
            cairo_line_to(cr, ripple.x0 + t * ripple.length,
                          ripple.y0 + offset + ripple.bow * std::sin(kPi * t) + 1.5 * std::sin(6 * t + ripple.phase));
        cairo_set_line_width(cr, 0.8 + 1.5 * ripple.depth);
        SetColour(cr, colour);
        cairo_stroke(cr);
    }
}

constexpr int kRipples = 34;
// Lets ripples start left of the stage and run into it, so its left edge is not bare.
constexpr double kRippleStartLeft = -60;

void PaintRipples(cairo_t* cr, Random& random) {
    for (int ripple = 0; ripple < kRipples; ++ripple) {
        const double depth = random.Uniform();
        const double x0 = random.Between(kRippleStartLeft, kStageWidth),
                     length = random.Between(90, 260) * (0.6 + depth);
        // Squaring crowds the ripples towards the back, as perspective would: a depth of 0.5 lies
        // only a quarter of the way down.
        const double y0 = kSandLine + 14 + depth * depth * (kStageHeight - kSandLine - 10);
        const double bow = random.Between(-5, 5), phase = random.Between(0, 2 * kPi);
        StrokeRipple(cr, {x0, y0, length, depth, bow, phase});
    }
}

// Beside the stage they start as often along the sand; below it they lie further apart.
void PaintRipplesBeyond(cairo_t* cr, Random& random) {
    constexpr double kClearance = 8;  // a ripple's wave and width
    // Ripples for each pixel of the range their starts are drawn from. A stage 800 wide would give
    // 34 / 860, and so 27 ripples for a margin of 700.
    constexpr double kStartsPerPixel = kRipples / (kStageWidth - kRippleStartLeft);
    for (const double side : {-1.0, 1.0})
        for (int ripple = 0; ripple < static_cast<int>(kStartsPerPixel * kWidestMargin); ++ripple) {
            const double depth = random.Uniform(), length = random.Between(90, 260) * (0.6 + depth);
            // On the left the length is taken off, so a ripple ends at least 8 pixels before the
            // stage; on the right it starts at least 8 pixels after it.
            const double x0 = side < 0 ? random.Between(kWorldLeft - length, -kClearance - length)
                                       : random.Between(kStageWidth + kClearance, kWorldRight);
            const double y0 = kSandLine + 14 + depth * depth * (kStageHeight - kSandLine - 10);
            StrokeRipple(cr, {x0, y0, length, depth, random.Between(-5, 5), random.Between(0, 2 * kPi)});
        }
    const Box below = BelowStage(2 * kClearance);
    for (int ripple = 0; ripple < 60; ++ripple) {
        const double y0 = random.Between(below.top, below.bottom);
        // At nearness 2 one ripple in four is kept. The test uses up a draw whether or not the
        // ripple stays.
        if (!KeptAtNearness(random, y0)) continue;
        // The stage's formula for `y0` solved for depth, so that widths and lengths carry on
        // across the lower edge. It passes 1 once `y0` is more than 4 pixels below the stage.
        const double depth = std::sqrt((y0 - kSandLine - 14) / (kStageHeight - kSandLine - 10));
        const double length = random.Between(90, 260) * (0.6 + depth);
        const double x0 = random.Between(-length, kStageWidth);
        StrokeRipple(cr, {x0, y0, length, depth, random.Between(-5, 5), random.Between(0, 2 * kPi)});
    }
}

// Light focused by the moving surface lies on the sand as a net of bright wavy lines, larger
// the nearer the sand.
void PaintCaustics(cairo_t* cr, Random& random, Box area, int count, bool spreadByNearness) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int cell = 0; cell < count; ++cell) {
        const double x = random.Between(area.left, area.right), y = random.Between(area.top, area.bottom);
        if (spreadByNearness && !KeptAtNearness(random, y)) continue;
        // 6 at kSandLine, 13 halfway down and 20 at the stage's lower edge; below that it goes on
        // growing.
        const double size = 6 + 14 * (y - kSandLine) / (kStageHeight - kSandLine);
        Trace(cr, LumpyEllipse(random, {x, y}, size, size * 0.35, 0.35), true);
        cairo_set_line_width(cr, 0.6 + size * 0.06);
        SetColour(cr, Rgb(0xfffbe8, 0.16));
        // Each cell is stroked by itself, so the translucent lines add up to brighter spots where
        // they cross.
        cairo_stroke(cr);
    }
}

// Grains: fine darker and lighter dots give the sand its texture.
void PaintGrains(cairo_t* cr, Random& random, Box area, int count) {
    for (int grain = 0; grain < count; ++grain) {
        const double x = random.Between(area.left, area.right), y = random.Between(area.top, area.bottom);
        cairo_rectangle(cr, x, y, 1, 1);
        SetColour(cr, random.Below(2) ? Rgb(0x5a4a32, 0.18) : Rgb(0xfff8e6, 0.3));
        cairo_fill(cr);
    }
}

void PaintPebble(cairo_t* cr, Random& random, Point at, double size) {
    const Colour tones[] = {Rgb(0x8a8378), Rgb(0xb3a58e), Rgb(0x5e5a55), Rgb(0xd9d2c2), Rgb(0x9a7a5a)};
    const Colour tone = tones[random.Below(5)];
    // The shadow comes first and lies down and to the right, opposite the highlight that the
    // gradient below puts at the upper left.
    Trace(cr, Ellipse({at.x + size * 0.3, at.y + size * 0.45}, size * 1.1, size * 0.45), true);
    SetColour(cr, Rgb(0x4a3a22, 0.25));
    cairo_fill(cr);
    const Polyline outline = LumpyEllipse(random, at, size, size * random.Between(0.55, 0.8), 0.15);
    Pattern shade(cairo_pattern_create_radial(at.x - size * 0.3, at.y - size * 0.4, 0, at.x, at.y, size * 1.2));
    AddStop(shade.get(), 0, Lighter(tone, 0.35));
    AddStop(shade.get(), 1, Darker(tone, 0.35));
    Trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
}

// A scallop: ribs fanning out from the hinge.
void PaintScallop(cairo_t* cr, Point hinge, double size, double tilt, Colour tone) {
    cairo_save(cr);
    // With the hinge as origin, the shell is given in multiples of `size` and opens upwards,
    // towards negative y, before the tilt.
    cairo_translate(cr, hinge.x, hinge.y);
    cairo_rotate(cr, tilt);
    Trace(cr, Ellipse({size * 0.1, size * 0.15}, size * 1.05, size * 0.4), true);
    SetColour(cr, Rgb(0x4a3a22, 0.25));
    cairo_fill(cr);
    const std::vector<Knot> fan{{0, 0, true},
                                {-size * 0.75, -size * 0.55},
                                {-size * 0.35, -size * 0.95},
                                {size * 0.35, -size * 0.95},
                                {size * 0.75, -size * 0.55}};
    const Polyline outline = SmoothClosed(fan);
    Pattern shade(cairo_pattern_create_linear(0, -size, 0, 0));
    AddStop(shade.get(), 0, Lighter(tone, 0.3));
    AddStop(shade.get(), 1, Darker(tone, 0.2));
    Trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Nine ribs, spread 0.68 radians to either side. They run past the rim to 1.1 sizes, and the
    // clip trims them.
    for (int rib = -4; rib <= 4; ++rib) {
        const double angle = -kPi / 2 + rib * 0.17;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(angle) * size * 1.1, std::sin(angle) * size * 1.1);
    }
    cairo_set_line_width(cr, size * 0.07);
    SetColour(cr, WithAlpha(Darker(tone, 0.4), 0.5));
    cairo_stroke(cr);
    // The hinge's ellipse sticks out below the fan, whose clip would cut it. This drops a clip set
    // by the caller as well; cairo_restore brings that back.
    cairo_reset_clip(cr);
    Trace(cr, Ellipse({0, -size * 0.02}, size * 0.28, size * 0.12), true);
    SetColour(cr, Darker(tone, 0.15));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A spiral shell lying on its side.
void PaintConch(cairo_t* cr, Point at, double size) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    Trace(cr, Ellipse({0, size * 0.35}, size * 1.3, size * 0.3), true);
    SetColour(cr, Rgb(0x4a3a22, 0.25));
    cairo_fill(cr);
    // The pointed end lies to the left, 1.25 sizes from `at`.
    const std::vector<Knot> body{{-size * 1.25, 0, true}, {-size * 0.2, -size * 0.55}, {size * 0.7, -size * 0.5},
                                 {size * 0.95, 0},        {size * 0.4, size * 0.3},    {-size * 0.5, size * 0.22}};
    Pattern shade(cairo_pattern_create_linear(0, -size * 0.6, 0, size * 0.3));
    AddStop(shade.get(), 0, Rgb(0xf6e2c8));
    AddStop(shade.get(), 0.6, Rgb(0xd9a77a));
    AddStop(shade.get(), 1, Rgb(0x9a6a48));
    Trace(cr, SmoothClosed(body), true);
    cairo_set_source(cr, shade.get());
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    for (int whorl = 0; whorl < 5; ++whorl) {
        const double x = -size * 1.1 + whorl * size * 0.4;
        cairo_move_to(cr, x, -size * 0.6);
        cairo_curve_to(cr, x + size * 0.25, -size * 0.2, x + size * 0.1, size * 0.1, x + size * 0.3, size * 0.3);
    }
    cairo_set_line_width(cr, size * 0.06);
    SetColour(cr, Rgb(0x7a4a2a, 0.5));
    cairo_stroke(cr);
    cairo_reset_clip(cr);
    // The mouth comes after the whorl lines so that it covers those that cross it.
    Trace(cr, Ellipse({size * 0.55, size * 0.02}, size * 0.3, size * 0.14), true);
    SetColour(cr, Rgb(0xf0b8a0));
    cairo_fill(cr);
    cairo_restore(cr);
}

void PaintStarfish(cairo_t* cr, Point at, double size, double turn) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, 1, 0.55);  // lying flat, seen from the side
    // cairo applies the later call to the shape first, so the star is turned and then flattened.
    // In the other order the flattened star would be turned as a whole and tilt up from the sand.
    cairo_rotate(cr, turn);
    std::vector<Knot> star;
    for (int arm = 0; arm < 10; ++arm) {
        const double angle = arm * kPi / 5 - kPi / 2;
        // Tips and notches alternate every 36 degrees, starting with a tip that points up before
        // the turn.
        const double reach = arm % 2 == 0 ? size : size * 0.38;
        star.push_back({reach * std::cos(angle), reach * std::sin(angle)});
    }
    const Polyline outline = SmoothClosed(star);
    cairo_save(cr);
    cairo_translate(cr, size * 0.1, size * 0.25);
    Trace(cr, outline, true);
    SetColour(cr, Rgb(0x4a3a22, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    Pattern shade(cairo_pattern_create_radial(-size * 0.2, -size * 0.3, 0, 0, 0, size));
    AddStop(shade.get(), 0, Rgb(0xf2904a));
    AddStop(shade.get(), 1, Rgb(0xb8461e));
    Trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
    for (int arm = 0; arm < 5; ++arm) {
        const double angle = arm * 2 * kPi / 5 - kPi / 2;
        // Six dots on each arm, from 0.15 to 0.75 of the size.
        for (double r = size * 0.15; r < size * 0.85; r += size * 0.12) {
            cairo_arc(cr, r * std::cos(angle), r * std::sin(angle), size * 0.04, 0, 2 * kPi);
            // cairo_arc links each new dot to the current point with a line. Closing each dot
            // makes the link run out and back along itself, so it encloses nothing; left open, the
            // links would fill areas between the dots.
            cairo_close_path(cr);
        }
    }
    SetColour(cr, Rgb(0xffd2a0, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// Two waves, about 741 and 258 pixels long, keep the edge within 10.5 pixels of kSandLine. Plants,
// pebbles and heaps take their height from here, so a change moves them along with the sand.
double SeabedAt(double x) { return kSandLine + 7 * std::sin(x / 118.0 + 1.0) + 3.5 * std::sin(x / 41.0 + 0.4); }

void PaintSand(cairo_t* cr, Random& random, Random& beyond) {
    const Pattern sand = SandShade();
    TraceSand(cr);
    cairo_set_source(cr, sand.get());
    // The path is kept to become the clip, which holds the layers below to the sand however uneven
    // its edge is.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    PaintSandBelowStage(cr);
    PaintRipples(cr, random);
    PaintRipplesBeyond(cr, beyond);

    constexpr Box kLit{0, kSandLine, kStageWidth, kStageHeight};
    constexpr int kCells = 160;
    PaintCaustics(cr, random, kLit, kCells, false);
    constexpr double kCellClearance = 28;  // the largest cell's half width
    for (const Box& side : BesideStage(kLit.top, kLit.bottom, kCellClearance))
        PaintCaustics(cr, beyond, side, AsDenseAs(kCells, kLit, side), false);
    const Box lower = BelowStage(14);
    // The nearness test drops some of these cells, so fewer are drawn than the count passed here.
    PaintCaustics(cr, beyond, lower, AsDenseAs(kCells, kLit, lower), true);

    constexpr Box kGrainy{0, kSandLine - 12, kStageWidth, kStageHeight};
    constexpr int kGrains = 2200;
    // The area begins 12 pixels above kSandLine to reach the highest crests; where the edge lies
    // lower, the clip removes the surplus.
    PaintGrains(cr, random, kGrainy, kGrains);
    for (const Box& side : BesideStage(kGrainy.top, kGrainy.bottom, 1))
        PaintGrains(cr, beyond, side, AsDenseAs(kGrains, kGrainy, side));
    PaintGrains(cr, beyond, BelowStage(1), AsDenseAs(kGrains, kGrainy, BelowStage(1)));
    // The far edge of the sand fades into the water.
    Pattern haze(cairo_pattern_create_linear(0, kSandLine - 12, 0, kSandLine + 30));
    // Painted over ripples, caustics and grains so that it veils them too. Its alpha is 0.275
    // halfway, 9 pixels below kSandLine, and nothing from 30 pixels down.
    AddStop(haze.get(), 0, Rgb(0x2f7498, 0.55));
    AddStop(haze.get(), 1, Rgb(0x2f7498, 0.0));
    cairo_set_source(cr, haze.get());
    cairo_paint(cr);
    cairo_restore(cr);
}

void PaintSandHeap(cairo_t* cr, double x, double width, double height) {
    // Most of the heap lies in front of the sand's edge: for a height of 20 its middle knot is 1
    // pixel above SeabedAt(x) and its base 26 below.
    const double y = SeabedAt(x) + height * 0.3;
    const std::vector<Knot> heap{{x - width / 2, y + height, true},
                                 {x - width * 0.25, y - height * 0.1},
                                 {x, y - height * 0.35},
                                 {x + width * 0.25, y - height * 0.1},
                                 {x + width / 2, y + height, true}};
    const Pattern sand = SandShade();
    Trace(cr, SmoothClosed(heap), true);
    cairo_set_source(cr, sand.get());
    cairo_fill(cr);
}

void PaintSandDetails(cairo_t* cr, Random& random, Random& beyond) {
    constexpr int kPebbles = 110;
    for (int pebble = 0; pebble < kPebbles; ++pebble) {
        // The square root favours the front: a draw of 0.25 already gives 0.5, so about three
        // pebbles in four fall in the nearer half.
        const double depth = std::sqrt(random.Uniform());
        const double x = random.Between(0, kStageWidth);
        const double y = SeabedAt(x) + 12 + depth * (kStageHeight - kSandLine - 14);
        // 1.2 at the back, and 2.7 to 5.7 at the front.
        PaintPebble(cr, random, {x, y}, 1.2 + depth * random.Between(1.5, 4.5));
    }
    PaintScallop(cr, {205, 588}, 15, -0.25, Rgb(0xe8b89a));
    PaintScallop(cr, {548, 574}, 11, 0.3, Rgb(0xf1d6c0));
    PaintScallop(cr, {720, 592}, 13, 0.1, Rgb(0xd99a8a));
    PaintConch(cr, {395, 585}, 14);
    PaintStarfish(cr, {620, 580}, 20, 0.3);

    // Beyond the stage: as many pebbles beside it, fewer but larger ones below it.
    constexpr double kPebbleClearance = 9;  // the largest pebble with its shadow
    // The largest pebble here has size 5.7, and its shadow reaches 1.4 sizes, about 8 pixels, to
    // the right, so a clearance of 9 keeps it off the stage. The count follows the width: a side
    // half as wide as the stage gets 55.
    for (const Box& side : BesideStage(kSandLine, kStageHeight, kPebbleClearance))
        for (int pebble = 0; pebble < kPebbles * (side.right - side.left) / kStageWidth; ++pebble) {
            const double depth = std::sqrt(beyond.Uniform());
            const double x = beyond.Between(side.left, side.right);
            const double y = SeabedAt(x) + 12 + depth * (kStageHeight - kSandLine - 14);
            PaintPebble(cr, beyond, {x, y}, 1.2 + depth * beyond.Between(1.5, 4.5));
        }
    const Box below = BelowStage(kPebbleClearance);
    for (int pebble = 0; pebble < 260; ++pebble) {
        const double x = beyond.Between(below.left, below.right), y = beyond.Between(below.top, below.bottom);
        if (!KeptAtNearness(beyond, y)) continue;
        // The stage's formula for `y` solved for depth. Further down it passes 1, which makes the
        // pebbles larger than those on the stage.
        const double depth = (y - SeabedAt(x) - 12) / (kStageHeight - kSandLine - 14);
        PaintPebble(cr, beyond, {x, y}, 1.2 + depth * beyond.Between(1.5, 4.5));
    }
    PaintScallop(cr, {-236, 590}, 13, 0.2, Rgb(0xf1d6c0));
    PaintConch(cr, {-548, 584}, 12);
    PaintStarfish(cr, {1068, 586}, 18, -0.4);
    PaintScallop(cr, {1322, 579}, 12, -0.3, Rgb(0xe8b89a));
    // Shells and starfish below the stage are about twice as large as those on it, so that they
    // look nearer.
    PaintScallop(cr, {150, 700}, 24, 0.15, Rgb(0xd99a8a));
    PaintStarfish(cr, {520, 830}, 36, 0.9);
    PaintConch(cr, {300, 940}, 28);
    PaintScallop(cr, {700, 975}, 30, -0.2, Rgb(0xf1d6c0));
}

}  // namespace glimmer::art
