/*
 * Paints four wrecked objects with cairo, each in a frame moved to a point the caller gives and
 * turned by an angle in radians. Nearly all measurements are fractions of one size, so an object
 * scales as a whole, while flecks, barnacles and a few thin lines keep fixed sizes. Layers are
 * built from back to front, so the order of the calls decides what covers what. The jar and the
 * barrel share a scheme: smooth a ring of knots, fill it with a gradient, then clip to it while
 * bands, rings and growth go on.
 */
#include "SunkenObjects.h"

#include "Canvas.h"

#include <cmath>
#include <numbers>

namespace glimmer::art {
namespace {

constexpr double kPi = std::numbers::pi;

// Scatters growth over `area`, given in the caller's current frame. Only the centres are kept
// inside it: a patch can reach past the edge, so both callers clip to their object first.
void PaintEncrustation(cairo_t* cr, Random& random, Box area, int count) {
    for (int i = 0; i < count; ++i) {
        const Point at{random.Between(area.left, area.right), random.Between(area.top, area.bottom)};
        if (random.Below(3) == 0) {
            // A barnacle: a pale cone with a dark opening.
            const double r = random.Between(1.2, 2.6);
            cairo_arc(cr, at.x, at.y, r, 0, 2 * kPi);
            SetColour(cr, Rgb(0xe8e2d0, 0.85));
            cairo_fill(cr);
            cairo_arc(cr, at.x, at.y, r * 0.4, 0, 2 * kPi);
            SetColour(cr, Rgb(0x3a3028, 0.8));
            cairo_fill(cr);
        } else {
            Trace(cr, LumpyEllipse(random, at, random.Between(3, 8), random.Between(2, 4), 0.4), true);
            SetColour(cr, random.Below(2) ? Rgb(0x6a8a3a, 0.45) : Rgb(0xb86a86, 0.35));
            cairo_fill(cr);
        }
    }
}

}  // namespace

// The origin is the centre of the mouth and y runs down to the foot at `height`. A positive lean
// swings the foot to the left: height 100 and lean 0.2 put it about 20 left of the mouth and 98
// below.
void PaintAmphora(cairo_t* cr, Random& random, Point mouth, double height, double lean) {
    const double h = height;
    cairo_save(cr);
    cairo_translate(cr, mouth.x, mouth.y);
    cairo_rotate(cr, lean);

    // Handles first: the body covers where they join it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 0.08 * h, 0.1 * h);
        cairo_curve_to(cr, side * 0.26 * h, 0.08 * h, side * 0.27 * h, 0.2 * h, side * 0.2 * h, 0.3 * h);
    }
    cairo_set_line_width(cr, 0.045 * h);
    SetColour(cr, Rgb(0x9a4e2c));
    cairo_stroke(cr);

    // The knots run down the right side to the foot and back up the left as its mirror image, so a
    // change on one side needs its twin on the other. The first and last are sharp, which makes
    // the closing span a straight edge across the lip.
    const std::vector<Knot> profile{{0.13 * h, 0.0, true},       {0.13 * h, 0.05 * h, true}, {0.085 * h, 0.07 * h},
                                    {0.09 * h, 0.2 * h},         {0.24 * h, 0.32 * h},       {0.29 * h, 0.48 * h},
                                    {0.22 * h, 0.72 * h},        {0.1 * h, 0.9 * h},         {0.0, 1.0 * h, true},
                                    {-0.1 * h, 0.9 * h},         {-0.22 * h, 0.72 * h},      {-0.29 * h, 0.48 * h},
                                    {-0.24 * h, 0.32 * h},       {-0.09 * h, 0.2 * h},       {-0.085 * h, 0.07 * h},
                                    {-0.13 * h, 0.05 * h, true}, {-0.13 * h, 0.0, true}};
    const Polyline outline = SmoothClosed(profile);
    // The gradient lies in the jar's own frame and leans with it. It ends at 0.3 h, just outside
    // the widest knots at 0.29 h.
    Pattern shade(cairo_pattern_create_linear(-0.3 * h, 0, 0.3 * h, 0));
    AddStop(shade.get(), 0, Rgb(0xb86238));
    AddStop(shade.get(), 0.3, Rgb(0xd88a58));
    AddStop(shade.get(), 0.75, Rgb(0x9a4a28));
    AddStop(shade.get(), 1, Rgb(0x5e2a16));
    Trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill_preserve(cr);
    // The fill kept the outline for the clip to use up. This save confines the clip, so that the
    // matching restore lifts it before the mouth is painted.
    cairo_save(cr);
    cairo_clip(cr);
    // Painted bands around the belly, curved as they wrap round it.
    for (const double y : {0.36, 0.41, 0.6}) {
        // The ends lie outside the body and the clip trims them. With control points 0.035 h
        // lower, the middle sags by three quarters of that: for h = 100 the band at 36 dips to
        // about 38.6.
        cairo_move_to(cr, -0.32 * h, y * h);
        cairo_curve_to(cr, -0.1 * h, (y + 0.035) * h, 0.1 * h, (y + 0.035) * h, 0.32 * h, y * h);
    }
    cairo_set_line_width(cr, 0.018 * h);
    SetColour(cr, Rgb(0x3a1a0e, 0.55));
    cairo_stroke(cr);
    // A rippled line between the bands: about six waves across the jar, on a sag that is 0.03 h in
    // the middle and nothing at the ends, to match the curve of the bands.
    cairo_move_to(cr, -0.32 * h, 0.5 * h);
    for (double x = -0.32; x <= 0.32; x += 0.02)
        cairo_line_to(cr, x * h, (0.5 + 0.012 * std::sin(x * 60) + 0.03 * (1 - (x / 0.32) * (x / 0.32))) * h);
    cairo_set_line_width(cr, 0.012 * h);
    SetColour(cr, Rgb(0xf0c89a, 0.45));
    cairo_stroke(cr);
    PaintEncrustation(cr, random, {-0.3 * h, 0.2 * h, 0.3 * h, 0.95 * h}, 26);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Rgb(0x3a1a0e, 0.5));
    cairo_stroke(cr);

    // The open mouth.
    Trace(cr, Ellipse({0, 0.005 * h}, 0.12 * h, 0.035 * h), true);
    // This has to come after the clip is lifted, since the ellipse reaches up to -0.03 h, above
    // the top of the outline at 0.
    SetColour(cr, Rgb(0x24100a));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Rgb(0xe8a070, 0.8));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The origin is the centre of the ring, and the shank runs down the frame's y axis to `size`.
void PaintAnchor(cairo_t* cr, Random& random, Point ring, double size, double turn) {
    const double s = size;
    cairo_save(cr);
    cairo_translate(cr, ring.x, ring.y);
    cairo_rotate(cr, turn);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Colour iron = Rgb(0x4a3e36), rust = Rgb(0x9a5a32, 0.55);

    // Strokes the whole frame in whatever colour is already set, so one shape serves for both the
    // dark iron and the rust over it.
    auto ironwork = [&](double width) {
        // An arc is joined by a line to any current point, so the path must start empty.
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 0.09 * s, 0, 2 * kPi);  // ring
        cairo_move_to(cr, 0, 0.09 * s);
        cairo_line_to(cr, 0, s);  // shank
        cairo_move_to(cr, -0.3 * s, 0.2 * s);
        cairo_line_to(cr, 0.3 * s, 0.2 * s);  // stock
        cairo_move_to(cr, -0.45 * s, 0.62 * s);
        cairo_curve_to(cr, -0.42 * s, 0.95 * s, 0.42 * s, 0.95 * s, 0.45 * s, 0.62 * s);  // arms
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    SetColour(cr, iron);
    ironwork(0.075 * s);
    // Flukes: a triangle over each arm's tip at 0.45 s, 0.62 s. They are filled with the iron
    // colour still set from the strokes, so they must come before the rust.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 0.53 * s, 0.52 * s);
        cairo_line_to(cr, side * 0.36 * s, 0.62 * s);
        cairo_line_to(cr, side * 0.5 * s, 0.74 * s);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // The rust is a thinner copy shifted up and left. Its shift of about 0.021 s plus half its
    // width, 0.015 s, stays just within the iron's half width of 0.0375 s, so dark metal still
    // shows along the other side.
    cairo_save(cr);
    cairo_translate(cr, -0.015 * s, -0.015 * s);
    SetColour(cr, rust);
    ironwork(0.03 * s);
    cairo_restore(cr);
    for (int fleck = 0; fleck < 40; ++fleck) {
        cairo_arc(cr, random.Between(-0.05, 0.05) * s, random.Between(0.1, 0.95) * s, random.Between(0.6, 1.6), 0,
                  2 * kPi);
        SetColour(cr, random.Below(2) ? Rgb(0xb8703a, 0.6) : Rgb(0x201810, 0.5));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The shadow is worked out before the frame is turned, so it stays level and directly below the
// barrel at any `turn`. For a breech at (100, 50), length 200 and turn 0, its centre is (200, 70),
// with radii 120 and 16.
void PaintCannon(cairo_t* cr, Random& random, Point breech, double length, double turn) {
    const double l = length;
    cairo_save(cr);
    // Its shadow, then the barrel in its own frame: along x from the breech to the muzzle.
    Trace(cr,
          Ellipse({breech.x + l * 0.5 * std::cos(turn), breech.y + l * 0.5 * std::sin(turn) + 0.1 * l}, l * 0.6,
                  l * 0.08),
          true);
    SetColour(cr, Rgb(0x2a2418, 0.3));
    cairo_fill(cr);
    cairo_translate(cr, breech.x, breech.y);
    cairo_rotate(cr, turn);
    const Colour iron = Rgb(0x3e4442);
    // The knob reaches from -0.12 l to -0.02 l; the barrel, painted later, covers its front end.
    cairo_arc(cr, -0.07 * l, 0, 0.05 * l, 0, 2 * kPi);  // the knob behind the breech
    SetColour(cr, Darker(iron, 0.2));
    cairo_fill(cr);
    // Goes along the upper edge to the muzzle and back along the lower one. The barrel tapers to
    // 0.085 l, and the sharp knots there give a crisp corner where it flares to 0.1 l.
    const std::vector<Knot> profile{{0, -0.12 * l, true}, {0.3 * l, -0.11 * l}, {0.9 * l, -0.085 * l, true},
                                    {l, -0.1 * l, true},  {l, 0.1 * l, true},   {0.9 * l, 0.085 * l, true},
                                    {0.3 * l, 0.11 * l},  {0, 0.12 * l, true},  {-0.03 * l, 0, true}};
    const Polyline outline = SmoothClosed(profile);
    Pattern shade(cairo_pattern_create_linear(0, -0.12 * l, 0, 0.12 * l));
    AddStop(shade.get(), 0, Lighter(iron, 0.3));
    AddStop(shade.get(), 0.35, iron);
    AddStop(shade.get(), 1, Darker(iron, 0.55));
    Trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Raised rings, rust and growth.
    for (const double x : {0.06, 0.32, 0.86}) {
        // The bands are taller than the barrel, so the clip cuts them to its taper.
        cairo_rectangle(cr, x * l, -0.13 * l, 0.035 * l, 0.26 * l);
        SetColour(cr, WithAlpha(Lighter(iron, 0.2), 0.6));
        cairo_fill(cr);
    }
    for (int fleck = 0; fleck < 50; ++fleck) {
        cairo_arc(cr, random.Between(0, l), random.Between(-0.11, 0.11) * l, random.Between(0.6, 2.2), 0, 2 * kPi);
        SetColour(cr, random.Below(2) ? Rgb(0xa0603a, 0.5) : Rgb(0x1a1814, 0.4));
        cairo_fill(cr);
    }
    // The area stops at the barrel's axis, so growth is centred on the upper half only.
    PaintEncrustation(cr, random, {0.1 * l, -0.12 * l, 0.8 * l, 0.0}, 14);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Rgb(0x141614, 0.6));
    cairo_stroke(cr);
    // The dark bore at the muzzle.
    Trace(cr, Ellipse({l, 0}, 0.03 * l, 0.06 * l), true);
    // Half of this ellipse lies beyond the muzzle's face at l, so it too must wait until the clip
    // is gone.
    SetColour(cr, Rgb(0x0e0c0a));
    cairo_fill(cr);
    cairo_restore(cr);
}

void PaintShipsWheel(cairo_t* cr, Random& random, Point hub, double radius, double slant) {
    const double r = radius;
    cairo_save(cr);
    cairo_translate(cr, hub.x, hub.y);
    cairo_rotate(cr, slant);
    // Applied after the rotation, so the wheel narrows along its own x axis, and strokes are
    // squeezed with it.
    cairo_scale(cr, 0.82, 1);  // turned a little away from the viewer
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Colour wood = Rgb(0x6b4a2c);
    // Spokes first, then the rim across them in the same colour. They run on to 1.28 r, well past
    // the rim, to form the handles.
    auto timber = [&](Colour colour, double widthScale) {
        for (int spoke = 0; spoke < 8; ++spoke) {
            const double angle = spoke * kPi / 4 + 0.2;
            cairo_move_to(cr, std::cos(angle) * 0.12 * r, std::sin(angle) * 0.12 * r);
            cairo_line_to(cr, std::cos(angle) * 1.28 * r, std::sin(angle) * 1.28 * r);
        }
        cairo_set_line_width(cr, 0.075 * r * widthScale);
        SetColour(cr, colour);
        cairo_stroke(cr);
        cairo_arc(cr, 0, 0, 0.92 * r, 0, 2 * kPi);
        cairo_set_line_width(cr, 0.13 * r * widthScale);
        cairo_stroke(cr);
    };
    // Three passes make the relief: a wide dark one, the wood over it, and a thin pale one shifted
    // up and left. The rim is 0.1625 r wide in the first and 0.13 r in the second, leaving a dark
    // edge of about 0.016 r on either side.
    timber(Darker(wood, 0.35), 1.25);
    timber(wood, 1);
    cairo_save(cr);
    cairo_translate(cr, -0.01 * r, -0.015 * r);
    timber(WithAlpha(Lighter(wood, 0.3), 0.45), 0.35);
    cairo_restore(cr);
    // The hub's radius of 0.17 r hides the inner ends of the spokes, which start at 0.12 r.
    cairo_arc(cr, 0, 0, 0.17 * r, 0, 2 * kPi);
    SetColour(cr, Darker(wood, 0.2));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.04 * r);
    SetColour(cr, Rgb(0x8a6a3a));
    cairo_stroke(cr);
    // Growth clinging to the rim.
    for (int patch = 0; patch < 14; ++patch) {
        // Patches are centred on the middle of the rim and scale with the wheel; with no clip
        // here, they may bulge past the wood.
        const double angle = random.Between(0, 2 * kPi);
        const Point at{std::cos(angle) * 0.92 * r, std::sin(angle) * 0.92 * r};
        Trace(cr, LumpyEllipse(random, at, random.Between(0.05, 0.1) * r, 0.05 * r, 0.4), true);
        SetColour(cr, random.Below(2) ? Rgb(0x6a8a3a, 0.55) : Rgb(0xb86a86, 0.45));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace glimmer::art
