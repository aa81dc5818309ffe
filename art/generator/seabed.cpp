/*
 * Paints the sea floor into the caller's cairo context: first the sand body, then heaps and small
 * objects laid over it. seabedAt gives the one surface height that the sand outline, the heaps and
 * the pebbles all follow, so they stay in step when the swell changes. paintSand has to run before
 * paintSandHeap and paintSandDetails, because its fill would cover them. Random choices are drawn
 * one after another from the generator passed in, so adding, removing or reordering a draw alters
 * what is painted after it.
 */
#include "seabed.hpp"

#include "canvas.hpp"
#include "scene/SceneGeometry.h"
#include "shape.hpp"

#include <cmath>
#include <numbers>

namespace glimmer::art {
namespace {

constexpr double pi = std::numbers::pi;

// Sand is darker and bluer further back, where more water lies between it and the viewer.
Pattern sandShade()
{
    // The gradient is tied to screen heights, not to the shape being filled, so a heap has the
    // same colour as the sand beside it. It starts 12 above the sand line because the swell rises
    // at most 10.5.
    Pattern sand(cairo_pattern_create_linear(0, kSandLine - 12, 0, kStageHeight));
    addStop(sand.get(), 0.0, rgb(0x7f9c98));
    addStop(sand.get(), 0.12, rgb(0xb2a88a));
    addStop(sand.get(), 0.45, rgb(0xd2bd92));
    addStop(sand.get(), 1.0, rgb(0xe8d4a8));
    return sand;
}

// Only lays down the closed path; the caller fills or clips it. The 4-pixel steps end exactly at
// the right edge when the width is a multiple of 4.
void traceSand(cairo_t* cr)
{
    cairo_move_to(cr, 0, kStageHeight);
    for (int x = 0; x <= kStageWidth; x += 4) cairo_line_to(cr, x, seabedAt(x));
    cairo_line_to(cr, kStageWidth, kStageHeight);
    cairo_close_path(cr);
}

// Long low ridges left by the current, each with a lit crest and a shaded trough.
void paintRipples(cairo_t* cr, Random& random)
{
    for (int ripple = 0; ripple < 34; ++ripple) {
        const double depth = random.uniform();
        const double x0 = random.between(-60, kStageWidth), length = random.between(90, 260) * (0.6 + depth);
        // Squaring depth crowds the ripples towards the far edge: a depth of 0.5 lies only a
        // quarter of the way down. The nearest can fall just below the screen.
        const double y0 = kSandLine + 14 + depth * depth * (kStageHeight - kSandLine - 10);
        const double bow = random.between(-5, 5), phase = random.between(0, 2 * pi);
        for (const auto& [offset, colour] : {std::pair{0.0, rgb(0x6f5a3a, 0.16)}, std::pair{1.6, rgb(0xfff4d8, 0.2)}}) {
            cairo_move_to(cr, x0, y0 + offset);
            // The bound sits slightly above 1 because adding 0.05 repeatedly gathers rounding
            // error, which could otherwise drop the last point.
            for (double t = 0; t <= 1.0001; t += 0.05)
                cairo_line_to(cr, x0 + t * length, y0 + offset + bow * std::sin(pi * t) + 1.5 * std::sin(6 * t + phase));
            cairo_set_line_width(cr, 0.8 + 1.5 * depth);
            setColour(cr, colour);
            cairo_stroke(cr);
        }
    }
}

// Light focused by the moving surface lies on the sand as a net of bright wavy lines.
void paintCaustics(cairo_t* cr, Random& random)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int cell = 0; cell < 160; ++cell) {
        const double x = random.between(0, kStageWidth), y = random.between(kSandLine, kStageHeight);
        // Cells grow towards the viewer, from 6 at the sand line through 13 halfway to 20 at the
        // bottom, and their lines thicken with them.
        const double size = 6 + 14 * (y - kSandLine) / (kStageHeight - kSandLine);
        trace(cr, lumpyEllipse(random, {x, y}, size, size * 0.35, 0.35), true);
        cairo_set_line_width(cr, 0.6 + size * 0.06);
        setColour(cr, rgb(0xfffbe8, 0.16));
        cairo_stroke(cr);
    }
}

// The shadow goes down first, shifted right and down, and the body then covers most of it. The
// highlight sits up and to the left, so both agree on where the light comes from.
void paintPebble(cairo_t* cr, Random& random, Point at, double size)
{
    const Colour tones[] = {rgb(0x8a8378), rgb(0xb3a58e), rgb(0x5e5a55), rgb(0xd9d2c2), rgb(0x9a7a5a)};
    // The bound must match the number of tones above.
    const Colour tone = tones[random.below(5)];
    trace(cr, ellipse({at.x + size * 0.3, at.y + size * 0.45}, size * 1.1, size * 0.45), true);
    setColour(cr, rgb(0x4a3a22, 0.25));
    cairo_fill(cr);
    const Polyline outline = lumpyEllipse(random, at, size, size * random.between(0.55, 0.8), 0.15);
    Pattern shade(cairo_pattern_create_radial(at.x - size * 0.3, at.y - size * 0.4, 0, at.x, at.y, size * 1.2));
    addStop(shade.get(), 0, lighter(tone, 0.35));
    addStop(shade.get(), 1, darker(tone, 0.35));
    trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
}

// A scallop: ribs fanning out from the hinge.
void paintScallop(cairo_t* cr, Point hinge, double size, double tilt, Colour tone)
{
    // From here on the hinge is the origin and the shell opens towards negative y. The matching
    // restore at the end undoes the move, the tilt and the clip.
    cairo_save(cr);
    cairo_translate(cr, hinge.x, hinge.y);
    cairo_rotate(cr, tilt);
    trace(cr, ellipse({size * 0.1, size * 0.15}, size * 1.05, size * 0.4), true);
    setColour(cr, rgb(0x4a3a22, 0.25));
    cairo_fill(cr);
    const std::vector<Knot> fan{{0, 0, true}, {-size * 0.75, -size * 0.55}, {-size * 0.35, -size * 0.95},
                                {size * 0.35, -size * 0.95}, {size * 0.75, -size * 0.55}};
    const Polyline outline = smoothClosed(fan);
    Pattern shade(cairo_pattern_create_linear(0, -size, 0, 0));
    addStop(shade.get(), 0, lighter(tone, 0.3));
    addStop(shade.get(), 1, darker(tone, 0.2));
    trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    // The path is kept after filling so that it can also serve as the clip for the ribs.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Nine ribs spread 0.68 radians to either side of straight up. They are drawn longer than the
    // shell and the clip trims them to its edge.
    for (int rib = -4; rib <= 4; ++rib) {
        const double angle = -pi / 2 + rib * 0.17;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(angle) * size * 1.1, std::sin(angle) * size * 1.1);
    }
    cairo_set_line_width(cr, size * 0.07);
    setColour(cr, withAlpha(darker(tone, 0.4), 0.5));
    cairo_stroke(cr);
    // This lifts every clip, the caller's too, so the hinge can overlap the outline; cairo_restore
    // brings the caller's clip back.
    cairo_reset_clip(cr);
    trace(cr, ellipse({0, -size * 0.02}, size * 0.28, size * 0.12), true);
    setColour(cr, darker(tone, 0.15));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A spiral shell lying on its side.
void paintConch(cairo_t* cr, Point at, double size)
{
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    trace(cr, ellipse({0, size * 0.35}, size * 1.3, size * 0.3), true);
    setColour(cr, rgb(0x4a3a22, 0.25));
    cairo_fill(cr);
    // The body reaches from -1.25 to 0.95 times size, so a size of 14 gives a shell about 31
    // pixels long.
    const std::vector<Knot> body{{-size * 1.25, 0, true}, {-size * 0.2, -size * 0.55}, {size * 0.7, -size * 0.5},
                                 {size * 0.95, 0}, {size * 0.4, size * 0.3}, {-size * 0.5, size * 0.22}};
    Pattern shade(cairo_pattern_create_linear(0, -size * 0.6, 0, size * 0.3));
    addStop(shade.get(), 0, rgb(0xf6e2c8));
    addStop(shade.get(), 0.6, rgb(0xd9a77a));
    addStop(shade.get(), 1, rgb(0x9a6a48));
    trace(cr, smoothClosed(body), true);
    cairo_set_source(cr, shade.get());
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    for (int whorl = 0; whorl < 5; ++whorl) {
        // The five whorl lines start from -1.1 to 0.5 times size, and the clip cuts off what runs
        // past the body.
        const double x = -size * 1.1 + whorl * size * 0.4;
        cairo_move_to(cr, x, -size * 0.6);
        cairo_curve_to(cr, x + size * 0.25, -size * 0.2, x + size * 0.1, size * 0.1, x + size * 0.3, size * 0.3);
    }
    cairo_set_line_width(cr, size * 0.06);
    setColour(cr, rgb(0x7a4a2a, 0.5));
    cairo_stroke(cr);
    cairo_reset_clip(cr);
    trace(cr, ellipse({size * 0.55, size * 0.02}, size * 0.3, size * 0.14), true);
    setColour(cr, rgb(0xf0b8a0));
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintStarfish(cairo_t* cr, Point at, double size, double turn)
{
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    // Set before the rotation, so the star is turned first and flattened afterwards. In the other
    // order the squash would turn with the star and it would no longer lie flat.
    cairo_scale(cr, 1, 0.55);  // lying flat, seen from the side
    cairo_rotate(cr, turn);
    std::vector<Knot> star;
    for (int arm = 0; arm < 10; ++arm) {
        const double angle = arm * pi / 5 - pi / 2;
        // Even knots are arm tips and odd ones the notches between them, 36 degrees apart; at size
        // 20 the notches lie 7.6 from the centre.
        const double reach = arm % 2 == 0 ? size : size * 0.38;
        star.push_back({reach * std::cos(angle), reach * std::sin(angle)});
    }
    const Polyline outline = smoothClosed(star);
    cairo_save(cr);
    cairo_translate(cr, size * 0.1, size * 0.25);
    trace(cr, outline, true);
    setColour(cr, rgb(0x4a3a22, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    Pattern shade(cairo_pattern_create_radial(-size * 0.2, -size * 0.3, 0, 0, 0, size));
    addStop(shade.get(), 0, rgb(0xf2904a));
    addStop(shade.get(), 1, rgb(0xb8461e));
    trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
    for (int arm = 0; arm < 5; ++arm) {
        const double angle = arm * 2 * pi / 5 - pi / 2;
        // Six dots to an arm, from 0.15 to 0.75 of its length, at the same angles as the tips.
        for (double r = size * 0.15; r < size * 0.85; r += size * 0.12) {
            cairo_arc(cr, r * std::cos(angle), r * std::sin(angle), size * 0.04, 0, 2 * pi);
            // cairo_arc joins itself to the current point with a line. Closing each dot makes that
            // line run out and back over itself, so the single fill below colours only the dots
            // and not the space between them.
            cairo_close_path(cr);
        }
    }
    setColour(cr, rgb(0xffd2a0, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// Two sines of about 741 and 258 pixels in length keep the swell from looking regular. Since y
// grows downwards, a positive sum lowers the sand: at x = 0 it is 5.9 + 1.4, about 7.3 below the
// sand line. The result stays within 10.5 of that line.
double seabedAt(double x)
{
    return kSandLine + 7 * std::sin(x / 118.0 + 1.0) + 3.5 * std::sin(x / 41.0 + 0.4);
}

void paintSand(cairo_t* cr, Random& random)
{
    const Pattern sand = sandShade();
    traceSand(cr);
    cairo_set_source(cr, sand.get());
    cairo_fill_preserve(cr);
    // Saved before clipping, so the restore at the end removes both the clip and the pen settings
    // the helpers leave behind. The clip uses up the kept path, and the ripples start with an
    // empty one.
    cairo_save(cr);
    cairo_clip(cr);
    paintRipples(cr, random);
    paintCaustics(cr, random);
    // Grains: fine darker and lighter dots give the sand its texture.
    for (int grain = 0; grain < 2200; ++grain) {
        // Grains are scattered from above the highest swell; those that land in the water are
        // clipped away.
        const double x = random.between(0, kStageWidth), y = random.between(kSandLine - 12, kStageHeight);
        cairo_rectangle(cr, x, y, 1, 1);
        setColour(cr, random.below(2) ? rgb(0x5a4a32, 0.18) : rgb(0xfff8e6, 0.3));
        cairo_fill(cr);
    }
    // The far edge of the sand fades into the water.
    Pattern haze(cairo_pattern_create_linear(0, kSandLine - 12, 0, kSandLine + 30));
    addStop(haze.get(), 0, rgb(0x2f7498, 0.55));
    addStop(haze.get(), 1, rgb(0x2f7498, 0.0));
    cairo_set_source(cr, haze.get());
    // This covers the whole clip, but below the gradient's end its last, fully clear colour
    // continues and changes nothing.
    cairo_paint(cr);
    cairo_restore(cr);
}

// x is the middle of the heap. For a height of 20 the crest knot lies 1 pixel above the surface
// and the base 26 below it, where the shared shading hides the seam.
void paintSandHeap(cairo_t* cr, double x, double width, double height)
{
    const double y = seabedAt(x) + height * 0.3;
    const std::vector<Knot> heap{{x - width / 2, y + height, true}, {x - width * 0.25, y - height * 0.1},
                                 {x, y - height * 0.35}, {x + width * 0.25, y - height * 0.1},
                                 {x + width / 2, y + height, true}};
    const Pattern sand = sandShade();
    trace(cr, smoothClosed(heap), true);
    cairo_set_source(cr, sand.get());
    cairo_fill(cr);
}

void paintSandDetails(cairo_t* cr, Random& random)
{
    for (int pebble = 0; pebble < 110; ++pebble) {
        // The square root favours the foreground: a draw of 0.25 already gives 0.5, so only about
        // a quarter of the pebbles lie in the back half.
        const double depth = std::sqrt(random.uniform());
        const double x = random.between(0, kStageWidth);
        const double y = seabedAt(x) + 12 + depth * (kStageHeight - kSandLine - 14);
        // Sizes run from 1.2 at the back to between 2.7 and 5.7 at the front.
        paintPebble(cr, random, {x, y}, 1.2 + depth * random.between(1.5, 4.5));
    }
    // These have fixed places that do not follow seabedAt, and come after the pebbles so that none
    // covers them.
    paintScallop(cr, {205, 588}, 15, -0.25, rgb(0xe8b89a));
    paintScallop(cr, {548, 574}, 11, 0.3, rgb(0xf1d6c0));
    paintScallop(cr, {720, 592}, 13, 0.1, rgb(0xd99a8a));
    paintConch(cr, {395, 585}, 14);
    paintStarfish(cr, {620, 580}, 20, 0.3);
}

}  // namespace glimmer::art
