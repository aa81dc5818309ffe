/*
 * Draws three kinds of underwater plant, each a cluster of parts whose number the caller chooses
 * and whose shapes come from the caller's random generator. Seagrass blades and sword leaves take
 * the same path: LeafOutline widens a curved Stem into a closed outline, FillAlong shades it from
 * root to tip, and lines go on top. Red weed has no outlines; Frond strokes a branch and calls
 * itself for the shoots. The generator is shared with whatever is drawn next, so adding, dropping
 * or moving a draw changes what follows.
 */
#include "PlantForms.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glimmer::art {
namespace {

constexpr double kPi = std::numbers::pi;

// A curved centre line, from its start (t = 0) to its tip (t = 1).
struct Stem {
    Point start, control, end;

    // A quadratic Bézier curve: at t = 0.5 the point is a quarter `start`, half `control` and a
    // quarter `end`.
    Point At(double t) const {
        const double u = 1 - t;
        return {u * u * start.x + 2 * u * t * control.x + t * t * end.x,
                u * u * start.y + 2 * u * t * control.y + t * t * end.y};
    }
    // The unit vector square to the curve, taken from the points 0.01 of t to either side, or to
    // one side only at the ends. On a stem rising straight up it is (1, 0), as y grows downwards.
    // The stem must have some length, because the distance between the two points is the divisor.
    Point Normal(double t) const {
        const Point a = At(std::max(0.0, t - 0.01)), b = At(std::min(1.0, t + 0.01));
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        return {-(b.y - a.y) / length, (b.x - a.x) / length};
    }
};

// The outline of a leaf or blade around its stem, as wide at t as `width(t)` says.
template <typename Width>
Polyline LeafOutline(const Stem& stem, Width width) {
    constexpr int kSteps = 40;
    Polyline left, right;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const Point p = stem.At(t), n = stem.Normal(t);
        const double w = width(t) / 2;
        left.push_back({p.x + n.x * w, p.y + n.y * w});
        right.push_back({p.x - n.x * w, p.y - n.y * w});
    }
    // One side runs from root to tip and the other is added backwards, so the 82 points go once
    // round the leaf without crossing it.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

void FillAlong(cairo_t* cr, const Stem& stem, const Polyline& outline, Colour base, Colour tip) {
    Pattern shade(cairo_pattern_create_linear(stem.start.x, stem.start.y, stem.end.x, stem.end.y));
    AddStop(shade.get(), 0, base);
    AddStop(shade.get(), 1, tip);
    Trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
}

void StrokeStem(cairo_t* cr, const Stem& stem, double from, double to, double width, Colour colour) {
    cairo_move_to(cr, stem.At(from).x, stem.At(from).y);
    // The 1e-9 lets the last step count when repeated additions of 0.05 land just above `to`.
    // Steps are not cut to fit: from 0.2 to 0.98 the line ends at 0.95.
    for (double t = from; t <= to + 1e-9; t += 0.05) cairo_line_to(cr, stem.At(t).x, stem.At(t).y);
    cairo_set_line_width(cr, width);
    SetColour(cr, colour);
    cairo_stroke(cr);
}

}  // namespace

void PaintSeagrass(cairo_t* cr, Random& random, Point root, double height, double lean, int blades, Colour colour) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < blades; ++i) {
        const double spread = random.Between(-1, 1);
        const double h = height * random.Between(0.55, 1.0);
        // The sideways reach as a share of h. With lean 0.22, spread 1 and no jitter it is 0.47,
        // and the tip then stands at 1 - 0.47 * 0.35, about 0.84 of h, since a bent blade reaches
        // less high.
        const double bendAway = lean + spread * 0.25 + random.Between(-0.1, 0.1);
        const Point start{root.x + spread * height * 0.05, root.y + random.Between(-2, 2)};
        const Stem stem{start,
                        {start.x + spread * h * 0.08, start.y - h * 0.6},
                        {start.x + bendAway * h, start.y - h * (1 - std::abs(bendAway) * 0.35)}};
        // Ribbon blades twist as they sway: narrow where they turn edge-on.
        const double width = random.Between(4.5, 7.5), twist = random.Between(0, kPi), turns = random.Between(1.5, 3);
        const Polyline outline = LeafOutline(stem, [&](double t) {
            const double edgeOn = 0.35 + 0.65 * std::abs(std::cos(twist + t * turns));
            // The last factor stays 1 up to t = 0.875 and then falls evenly to a pointed tip; at t
            // = 0.95 it is 0.4.
            return width * edgeOn * std::min(1.0, (1 - t) * 8);
        });
        const Colour tone = Mix(colour, Lighter(colour, 0.3), random.Uniform());
        FillAlong(cr, stem, outline, Darker(tone, 0.35), Lighter(tone, 0.15));
        StrokeStem(cr, stem, 0.05, 0.9, 0.7, WithAlpha(Lighter(tone, 0.45), 0.5));
        Trace(cr, outline, true);
        cairo_set_line_width(cr, 0.6);
        SetColour(cr, WithAlpha(Darker(tone, 0.5), 0.5));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void PaintSwordPlant(cairo_t* cr, Random& random, Point root, double height, double lean, int leaves, Colour colour) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Outer leaves first: they lean furthest and lie behind the young ones in the middle.
    for (int i = 0; i < leaves; ++i) {
        // Runs from 0 for the first leaf to 1 for the last, which needs at least two leaves
        // because of the divisor.
        const double order = static_cast<double>(i) / (leaves - 1);
        // Leaves alternate left and right and close in on the middle: of 11 leaves the first has
        // -1, the second 0.9 and the last 0.
        const double side = (i % 2 == 0 ? -1 : 1) * (1 - order);
        const double angle = -kPi / 2 + side * 1.1 + lean + random.Between(-0.12, 0.12);
        const double length = height * (0.55 + 0.45 * order) * random.Between(0.85, 1.0);
        const Point start{root.x + side * 4, root.y};
        const Point end{start.x + std::cos(angle) * length, start.y + std::sin(angle) * length * 0.9};
        // Without lean or jitter the outermost leaf's tip is about 0.41 of its length above the
        // root, below the control point at 0.55, so the leaf rises first and then arches over.
        const Stem stem{start, {start.x + std::cos(angle) * length * 0.3, start.y - length * 0.55}, end};
        const double width = length * random.Between(0.2, 0.26);
        const Polyline outline = LeafOutline(stem, [&](double t) {
            // A stalk 2.5 pixels wide for the first quarter, then a blade that is widest at t =
            // 0.625 and closes to half a pixel at the tip.
            return t < 0.25 ? 2.5 : width * std::pow(std::sin(kPi * (t - 0.25) / 0.75), 0.8) + 0.5;
        });
        const Colour tone = Mix(Darker(colour, 0.25), Lighter(colour, 0.2), order);
        FillAlong(cr, stem, outline, Darker(tone, 0.3), Lighter(tone, 0.2));
        cairo_save(cr);
        Trace(cr, outline, true);
        cairo_clip(cr);
        // Veins: the midrib and side veins sweeping towards the tip.
        StrokeStem(cr, stem, 0.2, 0.98, 1.1, WithAlpha(Lighter(tone, 0.5), 0.7));
        for (double t = 0.35; t < 0.92; t += 0.08) {
            const Point p = stem.At(t), n = stem.Normal(t), ahead = stem.At(std::min(1.0, t + 0.1));
            for (const double s : {-1.0, 1.0}) {
                cairo_move_to(cr, p.x, p.y);
                cairo_line_to(cr, ahead.x + n.x * width * 0.5 * s, ahead.y + n.y * width * 0.5 * s);
            }
        }
        cairo_set_line_width(cr, 0.6);
        SetColour(cr, WithAlpha(Lighter(tone, 0.35), 0.45));
        cairo_stroke(cr);
        // Lifts the clip, which would otherwise cut off the outer half of the edge line and parts
        // of the next leaves.
        cairo_restore(cr);
        Trace(cr, outline, true);
        cairo_set_line_width(cr, 0.7);
        SetColour(cr, WithAlpha(Darker(tone, 0.5), 0.6));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

namespace {

// Strokes one branch, then two or three shoots from it at 0.7 of its width, down to level 4, so
// one stem takes 31 to 121 strokes. The round line caps that soften the joints are set by the
// caller.
void Frond(cairo_t* cr, Random& random, Point from, double angle, double length, double width, int level,
           Colour colour) {
    const double curl = random.Between(-0.3, 0.3);
    const Point to{from.x + std::cos(angle + curl) * length, from.y + std::sin(angle + curl) * length};
    cairo_move_to(cr, from.x, from.y);
    // The second control point is the end itself, so the branch sets out along `angle` and then
    // bends to its curled end.
    cairo_curve_to(cr, from.x + std::cos(angle) * length * 0.5, from.y + std::sin(angle) * length * 0.5, to.x, to.y,
                   to.x, to.y);
    cairo_set_line_width(cr, width);
    SetColour(cr, Mix(colour, Lighter(colour, 0.35), level / 4.0));
    cairo_stroke(cr);
    if (level == 4) return;
    const int shoots = 2 + random.Below(2);
    for (int i = 0; i < shoots; ++i) {
        const double along = random.Between(0.45, 1.0);
        const Point fork{from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along};
        Frond(cr, random, fork, angle + curl + random.Between(-0.8, 0.8), length * random.Between(0.45, 0.65),
              width * 0.7, level + 1, colour);
    }
}

}  // namespace

void PaintRedWeed(cairo_t* cr, Random& random, Point root, double height, double lean, int stems, Colour colour) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < stems; ++i) {
        const double angle = -kPi / 2 + lean + random.Between(-0.45, 0.45);
        Frond(cr, random, {root.x + random.Between(-5, 5), root.y}, angle, height * random.Between(0.4, 0.55), 3.2, 0,
              colour);
    }
    cairo_restore(cr);
}

}  // namespace glimmer::art
