/*
 * Paints corals, sponges and anemones at a given foot point, growing upwards, which in Cairo means
 * towards smaller y. Sea fans and branch corals share the recursive Branch and differ in their
 * Branching values and trunks; the other painters build their own outlines and strokes. Variation
 * comes from the caller's generator, so the order and number of draws are part of the picture: one
 * draw more changes what is painted after it.
 */
#include "Corals.h"

#include "Canvas.h"

#include <cmath>
#include <numbers>

namespace glimmer::art {
namespace {

constexpr double kPi = std::numbers::pi;

struct Branching {
    double spread;    // angle between a branch and its offshoots
    double shrink;    // length of an offshoot against its parent
    double thinning;  // width of an offshoot against its parent
    // The last level drawn, counting the trunk as 0, so 3 gives four generations. It must be above
    // 0, because Branch divides by it.
    int levels;
};

// Strokes one branch, then calls itself for the offshoots at its tip, finishing each offshoot's
// whole subtree before the next.
void Branch(cairo_t* cr, Random& random, const Branching& form, Point from, double angle, double length, double width,
            int level, Colour colour) {
    const double bend = random.Between(-0.25, 0.25);
    const Point to{from.x + std::cos(angle + bend) * length, from.y + std::sin(angle + bend) * length};
    // The middle point lies on the unbent line and serves as both control points, so the branch
    // sets out along its angle and curves towards the bent end.
    const Point middle{from.x + std::cos(angle) * length * 0.5, from.y + std::sin(angle) * length * 0.5};
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, middle.x, middle.y, middle.x, middle.y, to.x, to.y);
    cairo_set_line_width(cr, width);
    // The trunk has the plain colour, and each level is paler until the last one takes the full
    // lightening.
    SetColour(cr, Mix(colour, Lighter(colour, 0.45), static_cast<double>(level) / form.levels));
    cairo_stroke(cr);
    if (level == form.levels) return;
    const int offshoots = random.Below(3) == 0 ? 3 : 2;
    for (int i = 0; i < offshoots; ++i) {
        // Centres the offshoots on the parent's direction: two get -0.5 and 0.5 of the spread,
        // three get -1, 0 and 1, so the middle one runs straight on.
        const double turn = (i - (offshoots - 1) / 2.0) * form.spread * random.Between(0.7, 1.3);
        Branch(cr, random, form, to, angle + bend + turn, length * form.shrink * random.Between(0.85, 1.1),
               width * form.thinning, level + 1, colour);
    }
}

}  // namespace

void PaintSeaFan(cairo_t* cr, Random& random, Point foot, double height, Colour colour) {
    cairo_save(cr);
    // The fine net between the branches shows as a veil over the whole fan.
    Trace(cr, Ellipse({foot.x, foot.y - height * 0.55}, height * 0.5, height * 0.45), true);
    Pattern veil(
        cairo_pattern_create_radial(foot.x, foot.y - height * 0.5, 0, foot.x, foot.y - height * 0.5, height * 0.5));
    AddStop(veil.get(), 0, WithAlpha(colour, 0.3));
    // Fading to nothing at the edge keeps the veil from showing an outline.
    AddStop(veil.get(), 1, WithAlpha(colour, 0.0));
    cairo_set_source(cr, veil.get());
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each length is 0.8 of the one before, so eight generations starting at 0.24 of the height
    // add up to about the full height, before bends and random variation. The width falls from 3.2
    // to about 0.26.
    const Branching fan{0.38, 0.8, 0.7, 7};
    for (int trunk = -1; trunk <= 1; ++trunk)
        Branch(cr, random, fan, foot, -kPi / 2 + trunk * 0.45, height * 0.24, 3.2, 0, colour);
    cairo_restore(cr);
}

void PaintBranchCoral(cairo_t* cr, Random& random, Point foot, double height, Colour colour) {
    cairo_save(cr);
    // Each branch is a stroke of its own, and round caps close the gaps where they meet at an
    // angle.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Branching staghorn{0.6, 0.72, 0.78, 3};
    // Five trunks start 3 units apart and lean up to 0.7 radians to either side.
    for (int trunk = -2; trunk <= 2; ++trunk)
        Branch(cr, random, staghorn, {foot.x + trunk * 3, foot.y}, -kPi / 2 + trunk * 0.35, height * 0.38, 7, 0,
               colour);
    cairo_restore(cr);
}

void PaintBrainCoral(cairo_t* cr, Random& random, Point foot, double width, double height, Colour colour) {
    cairo_save(cr);
    std::vector<Knot> dome{{foot.x + width / 2, foot.y, true},
                           {foot.x - width / 2, foot.y, true},
                           {foot.x - width * 0.45, foot.y - height * 0.6},
                           {foot.x - width * 0.2, foot.y - height * 0.97},
                           {foot.x + width * 0.2, foot.y - height * 0.97},
                           {foot.x + width * 0.45, foot.y - height * 0.6}};
    const Polyline outline = SmoothClosed(dome);
    // The inner centre sits up and to the left of the outer one, which puts the light on that side
    // of the dome.
    Pattern shade(cairo_pattern_create_radial(foot.x - width * 0.15, foot.y - height * 0.8, 0, foot.x,
                                              foot.y - height * 0.4, width * 0.6));
    AddStop(shade.get(), 0, Lighter(colour, 0.3));
    AddStop(shade.get(), 1, Darker(colour, 0.35));
    Trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill_preserve(cr);
    // The valleys start anywhere in the surrounding box and wander freely; the clip keeps them on
    // the coral.
    cairo_clip(cr);
    // Meandering valleys between the ridges.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int valley = 0; valley < 16; ++valley) {
        // Braces evaluate from left to right, so x is drawn before y with every compiler.
        Point at{foot.x + random.Between(-width / 2, width / 2), foot.y - random.Between(0, height)};
        double heading = random.Between(0, 2 * kPi);
        cairo_move_to(cr, at.x, at.y);
        for (int step = 0; step < 14; ++step) {
            heading += random.Between(-0.9, 0.9);
            // The smaller vertical step flattens the wandering. Steps are in fixed units, so
            // valleys do not grow with the coral.
            at = {at.x + std::cos(heading) * 3, at.y + std::sin(heading) * 2};
            cairo_line_to(cr, at.x, at.y);
        }
    }
    cairo_set_line_width(cr, 1.4);
    SetColour(cr, WithAlpha(Darker(colour, 0.5), 0.55));
    // One stroke for all the valleys, so the translucent lines do not darken where they cross.
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PaintTubeSponges(cairo_t* cr, Random& random, Point foot, double height, Colour colour) {
    for (int tube = 0; tube < 4; ++tube) {
        // At a height of 50 the tubes stand at -15, -5, 5 and 15 from the foot, each shifted by up
        // to 2.
        const double x = foot.x + (tube - 1.5) * height * 0.2 + random.Between(-2, 2);
        const double top = foot.y - height * random.Between(0.55, 1.0);
        const double radius = height * random.Between(0.07, 0.1);
        // The lean moves the top fully, the middle by half and the foot not at all, which bends
        // the tube.
        const double lean = random.Between(-0.12, 0.12) * height;
        std::vector<Knot> side{{x - radius, foot.y, true},
                               {x - radius * 0.9 + lean * 0.5, (foot.y + top) / 2},
                               {x - radius * 1.25 + lean, top, true},
                               {x + radius * 1.25 + lean, top, true},
                               {x + radius * 0.9 + lean * 0.5, (foot.y + top) / 2},
                               {x + radius, foot.y, true}};
        // The gradient spans only the foot; where the tube leans or widens past it, Cairo carries
        // on the end colours.
        Pattern shade(cairo_pattern_create_linear(x - radius, 0, x + radius, 0));
        AddStop(shade.get(), 0, Darker(colour, 0.3));
        AddStop(shade.get(), 0.35, Lighter(colour, 0.25));
        AddStop(shade.get(), 1, Darker(colour, 0.45));
        Trace(cr, SmoothClosed(side), true);
        cairo_set_source(cr, shade.get());
        cairo_fill(cr);
        // The dark opening goes on after the body, to cover its top edge.
        Trace(cr, Ellipse({x + lean, top}, radius * 1.2, radius * 0.4), true);
        SetColour(cr, Darker(colour, 0.7));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        SetColour(cr, Lighter(colour, 0.3));
        cairo_stroke(cr);
    }
}

void PaintAnemone(cairo_t* cr, Random& random, Point foot, double width, Colour tentacle, Colour tip) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Point mouth{foot.x, foot.y - width * 0.22};
    Trace(cr, Ellipse({foot.x, foot.y - width * 0.1}, width * 0.28, width * 0.14), true);
    SetColour(cr, Darker(tentacle, 0.35));
    cairo_fill(cr);
    constexpr int kTentacles = 70;
    for (int i = 0; i < kTentacles; ++i) {
        // Back kTentacles first, so the front ones cover them.
        const double side = random.Between(-1, 1);
        // The side sets both the angle, up to 1.35 radians from upright, and the starting point
        // below, so tentacles spread outwards from the mouth.
        const double angle = -kPi / 2 + side * 1.35;
        const double length = width * random.Between(0.35, 0.55);
        const Point start{mouth.x + side * width * 0.22, mouth.y + random.Between(-3, 3)};
        // The sway is always positive, so every tentacle curls clockwise, as if in one current.
        const double sway = random.Between(0.1, 0.4);
        const Point end{start.x + std::cos(angle + sway) * length, start.y + std::sin(angle + sway) * length};
        const Point control{start.x + std::cos(angle) * length * 0.6, start.y + std::sin(angle) * length * 0.6};
        // The gradient runs from this tentacle's start to its end, so the tip colour lands on the
        // tip at any angle.
        Pattern shade(cairo_pattern_create_linear(start.x, start.y, end.x, end.y));
        AddStop(shade.get(), 0, Darker(tentacle, 0.2));
        AddStop(shade.get(), 0.75, tentacle);
        AddStop(shade.get(), 1, tip);
        cairo_move_to(cr, start.x, start.y);
        cairo_curve_to(cr, control.x, control.y, control.x, control.y, end.x, end.y);
        cairo_set_line_width(cr, width * 0.045);
        cairo_set_source(cr, shade.get());
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace glimmer::art
