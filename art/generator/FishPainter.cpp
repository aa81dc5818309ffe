/*
 * Draws a fish kind with cairo, at one phase of its swim stroke, from the outlines and colours in
 * its data. FishFrame and FishPortrait first measure the fish over the stroke, then make a picture
 * of the right size or scale, set up the transform and hand over to PaintFish, which layers fins,
 * body, lines and eye. Outlines are smoothed first and then moved by a warp, and both warps end in
 * Bent, so body, fins and markings stay joined at a given phase. Lengths inside the painters are
 * in body units; "pixel" converts line widths into them.
 */
#include "FishPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace glimmer::art {
namespace {

// The body bends behind this point; the head stays steady as the tail sweeps.
constexpr double kBendPivot = 0.3;
// Spare room around a frame, because StrokeExtent measures bare outlines and leaves out the width
// of the lines drawn along them.
constexpr double kMarginPixels = 2;

using Warp = std::function<Point(Point)>;

// Works on its own copy of the points. Callers smooth before warping, so the bend acts on the
// finished curve and not just on its knots.
Polyline Warped(Polyline points, const Warp& warp) {
    for (Point& p : points) p = warp(p);
    return points;
}

// The sideways sweep of the tail seen from the side: the rear of the body swings a little, and
// the tail fin travels with the tail root as a rigid piece.
Point Bent(const FishKind& kind, double phase, Point p) {
    // Points behind the tail root count as lying at x = -1, so they all get the root's own shift
    // and the tail fin keeps its shape.
    const double x = std::max(p.x, -1.0);
    // Runs from 0 at the pivot to 1 at the tail root: x = -0.35 gives 0.65 / 1.3 = 0.5, and
    // squared below, a quarter of the full bend. Squaring lets the bend set in without a kink at
    // the pivot.
    const double reach = x < kBendPivot ? (kBendPivot - x) / (kBendPivot + 1) : 0;
    return {p.x, p.y + phase * kind.bend * reach * reach};
}

// A fin turns about its root and looks shorter while it points towards or away from the viewer.
Point FinPoint(const FishKind& kind, const Fin& fin, double phase, Point p) {
    // Equal at both extremes: a squash of 0.3 leaves 0.7 of the length at phase +1 and -1, and the
    // full length at phase 0. Only the x distance shrinks, before the turn.
    const double shortening = 1 - fin.squash * std::abs(phase);
    const double dx = (p.x - fin.root.x) * shortening, dy = p.y - fin.root.y;
    const double turn = fin.swing * phase;
    const Point turned{fin.root.x + dx * std::cos(turn) - dy * std::sin(turn),
                       fin.root.y + dx * std::sin(turn) + dy * std::cos(turn)};
    // The bend comes last, so the fin's root lands exactly where the body's own point at that
    // place has moved.
    return Bent(kind, phase, turned);
}

// Paints what belongs to one surface, moved by that surface's warp. It doesn't clip, so the caller
// must have clipped to the body or fin already. A marking on both surfaces is painted once for the
// body and again for each fin.
void PaintMarkings(cairo_t* cr, const FishKind& kind, unsigned surface, const Warp& warp) {
    for (const Marking& marking : kind.markings) {
        if (!(marking.on & surface)) continue;
        Trace(cr, Warped(SmoothClosed(marking.outline), warp), true);
        if (marking.edgeWidth > 0) {
            FillAndOutline(cr, marking.colour, marking.edge, marking.edgeWidth);
        } else {
            SetColour(cr, marking.colour);
            cairo_fill(cr);
        }
    }
    for (const Spot& spot : kind.spots) {
        if (!(spot.on & surface)) continue;
        // Only the centre is warped, so a spot stays round however far the fish bends.
        const Point centre = warp(spot.centre);
        if (spot.ring.a > 0) {
            // The ring is a full disc beneath the spot; what still shows is a band 0.45 of the
            // spot's radius wide.
            Trace(cr, Ellipse(centre, spot.radius * 1.45, spot.radius * 1.45), true);
            SetColour(cr, spot.ring);
            cairo_fill(cr);
        }
        Trace(cr, Ellipse(centre, spot.radius, spot.radius), true);
        SetColour(cr, spot.colour);
        cairo_fill(cr);
    }
}

void PaintFin(cairo_t* cr, const FishKind& kind, const Fin& fin, double phase, double pixel) {
    const Warp warp = [&](Point p) { return FinPoint(kind, fin, phase, p); };
    const Polyline outline = Warped(SmoothClosed(fin.outline), warp);
    // Turning about the root leaves the root in place, so the bend alone gives its position.
    const Point root = Bent(kind, phase, fin.root);
    double reach = 0;
    // The distance to the farthest outline point becomes the gradient's radius, so the outer
    // colour is reached at the tip.
    for (const Point& p : outline) reach = std::max(reach, std::hypot(p.x - root.x, p.y - root.y));

    cairo_save(cr);
    Pattern shade(cairo_pattern_create_radial(root.x, root.y, 0, root.x, root.y, reach));
    AddStop(shade.get(), 0.2, fin.inner);
    AddStop(shade.get(), 1.0, fin.outer);
    Trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    // The path is kept for the clip that follows, which holds rays, markings and margin inside the
    // fin.
    cairo_fill_preserve(cr);
    cairo_clip(cr);

    // Rays fan out from the root to the edge.
    cairo_set_line_width(cr, 0.9 * pixel);
    SetColour(cr, WithAlpha(Darker(fin.outer, 0.45), 0.28));
    // Picks about twice fin.rays outline points: 120 points and 10 rays give a step of 6, so 20
    // lines. The inner max avoids dividing by zero, and the outer one keeps the step from being 0,
    // which would never end the loop.
    const std::size_t step = std::max<std::size_t>(1, outline.size() / std::max(1, fin.rays * 2));
    for (std::size_t i = 0; fin.rays > 0 && i < outline.size(); i += step) {
        cairo_move_to(cr, root.x, root.y);
        cairo_line_to(cr, outline[i].x, outline[i].y);
    }
    cairo_stroke(cr);

    PaintMarkings(cr, kind, OnFins, warp);
    if (fin.marginWidth > 0) {
        Trace(cr, outline, true);
        // The line is centred on the edge and the clip cuts off its outer half, so double the
        // width leaves marginWidth visible.
        cairo_set_line_width(cr, 2 * fin.marginWidth);
        SetColour(cr, fin.margin);
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // Drawn after the clip is gone, so that the thin outline shows at its full width.
    Trace(cr, outline, true);
    cairo_set_line_width(cr, 0.7 * pixel);
    SetColour(cr, WithAlpha(Darker(fin.outer, 0.5), 0.35));
    cairo_stroke(cr);
}

// Scales repeat, so one tile of two staggered rows is drawn and laid over the body.
void PaintScales(cairo_t* cr, const FishKind& kind, double pixel) {
    // The tile is one scale wide and two rows high, 1.1 times its width, which makes 64 by 70
    // pixels.
    const double size = kind.scaleSize, rowHeight = size * 0.55;
    const int tilePixels = 64;
    Surface tile = NewSurface(tilePixels, static_cast<int>(tilePixels * 2 * rowHeight / size), DeviceScaleOf(cr));
    {
        Context tileCr = DrawOn(tile);
        cairo_scale(tileCr.get(), tilePixels / size, tilePixels / size);
        cairo_set_line_width(tileCr.get(), 0.8 * pixel);
        SetColour(tileCr.get(), kind.scaleColour);
        // Each scale's free edge faces the tail; the copies at the tile's edges close the pattern.
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{size, 0.0}, std::pair{0.5 * size, rowHeight},
                                   std::pair{0.0, 2 * rowHeight}, std::pair{size, 2 * rowHeight}}) {
            // Without a new sub-path cairo would join each arc to the one before with a straight
            // line.
            cairo_new_sub_path(tileCr.get());
            cairo_arc(tileCr.get(), x, y, size * 0.5, std::numbers::pi * 0.6, std::numbers::pi * 1.4);
        }
        cairo_stroke(tileCr.get());
    }
    Pattern scales(cairo_pattern_create_for_surface(tile.get()));
    cairo_pattern_set_extend(scales.get(), CAIRO_EXTEND_REPEAT);
    cairo_matrix_t toTile;
    // A pattern matrix leads from the drawing to the pattern: one scale size in body units covers
    // 64 tile pixels.
    cairo_matrix_init_scale(&toTile, tilePixels / size, tilePixels / size);
    cairo_pattern_set_matrix(scales.get(), &toTile);
    cairo_set_source(cr, scales.get());
    // Paints everything within the current clip, so this must run while PaintBody's clip is in
    // force.
    cairo_paint(cr);
}

// Light from the surface: a bright back, a shaded belly, a soft darker rim for roundness.
void PaintVolume(cairo_t* cr, const Polyline& outline, const Box& box, double pixel) {
    Pattern light(cairo_pattern_create_linear(0, box.top, 0, box.bottom));
    AddStop(light.get(), 0.0, Rgb(0xFFFFFF, 0.30));
    AddStop(light.get(), 0.35, Rgb(0xFFFFFF, 0.0));
    AddStop(light.get(), 0.7, Rgb(0x000000, 0.0));
    AddStop(light.get(), 1.0, Rgb(0x000000, 0.28));
    cairo_set_source(cr, light.get());
    cairo_paint(cr);

    const double depth = box.bottom - box.top;
    const Point shine{box.left + (box.right - box.left) * 0.68, box.top + depth * 0.3};
    Pattern gleam(cairo_pattern_create_radial(shine.x, shine.y, 0, shine.x, shine.y, depth * 0.45));
    AddStop(gleam.get(), 0.0, Rgb(0xFFFFFF, 0.22));
    AddStop(gleam.get(), 1.0, Rgb(0xFFFFFF, 0.0));
    cairo_set_source(cr, gleam.get());
    cairo_paint(cr);

    // Inside the clip only the inner half of each line shows. Where all three overlap at the rim,
    // the darkening adds up to 1 - 0.92 cubed, about 22 percent.
    for (const double width : {depth * 0.22, depth * 0.09, 2.5 * pixel}) {
        Trace(cr, outline, true);
        cairo_set_line_width(cr, width);
        SetColour(cr, Rgb(0x000000, 0.08));
        cairo_stroke(cr);
    }
}

// Called twice for a fish: inside the body's clip for the lines on the body, and after it for
// those that may reach beyond.
void PaintLines(cairo_t* cr, const FishKind& kind, double phase, bool onBody) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Line& line : kind.lines) {
        if (line.onBody != onBody) continue;
        Trace(cr, Warped(SmoothOpen(line.path), [&](Point p) { return Bent(kind, phase, p); }), false);
        cairo_set_line_width(cr, line.width);
        SetColour(cr, line.colour);
        cairo_stroke(cr);
    }
}

void PaintBody(cairo_t* cr, const FishKind& kind, double phase, double pixel) {
    const Warp warp = [&](Point p) { return Bent(kind, phase, p); };
    const Polyline outline = Warped(SmoothClosed(kind.body), warp);
    // Measured on the bent outline, so back and belly colours always span the body as it is drawn.
    const Box box = BoundsOf(outline);

    cairo_save(cr);
    Pattern shade(cairo_pattern_create_linear(0, box.top, 0, box.bottom));
    for (const GradientStop& stop : kind.bodyShade) AddStop(shade.get(), stop.at, stop.colour);
    Trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    PaintMarkings(cr, kind, OnBody, warp);
    if (kind.scaleSize > 0) PaintScales(cr, kind, pixel);
    PaintLines(cr, kind, phase, true);
    // The light goes over markings, scales and lines alike, so they look like part of one rounded
    // body.
    PaintVolume(cr, outline, box, pixel);
    cairo_restore(cr);

    Trace(cr, outline, true);
    cairo_set_line_width(cr, 0.9 * pixel);
    // Needs at least one stop in bodyShade, as the outline takes its colour from the first.
    SetColour(cr, WithAlpha(Darker(kind.bodyShade.front().colour, 0.55), 0.55));
    cairo_stroke(cr);
}

void PaintEye(cairo_t* cr, const FishKind& kind, double phase) {
    const Eye& eye = kind.eye;
    const Point c = Bent(kind, phase, eye.centre);
    const double r = eye.radius;
    Trace(cr, Ellipse(c, r * 1.2, r * 1.2), true);
    SetColour(cr, Rgb(0x000000, 0.22));
    cairo_fill(cr);

    // The bright centre sits above the middle of the eye, so the iris looks lit from above.
    Pattern iris(cairo_pattern_create_radial(c.x, c.y - r * 0.3, 0, c.x, c.y, r));
    AddStop(iris.get(), 0.0, Lighter(eye.iris, 0.45));
    AddStop(iris.get(), 1.0, Darker(eye.iris, 0.25));
    Trace(cr, Ellipse(c, r, r), true);
    cairo_set_source(cr, iris.get());
    cairo_fill(cr);

    Trace(cr, Ellipse({c.x + r * 0.08, c.y}, r * 0.58, r * 0.58), true);
    SetColour(cr, Rgb(0x070708));
    cairo_fill(cr);

    Trace(cr, Ellipse({c.x + r * 0.3, c.y - r * 0.32}, r * 0.22, r * 0.22), true);
    SetColour(cr, Rgb(0xFFFFFF, 0.92));
    cairo_fill(cr);
}

// Visits the shapes that can set the fish's extent. Lines on the body are left out because they
// are clipped to it.
template <typename Each>
void ForEachOutline(const FishKind& kind, double phase, Each each) {
    each(Warped(SmoothClosed(kind.body), [&](Point p) { return Bent(kind, phase, p); }));
    for (const Fin& fin : kind.fins)
        each(Warped(SmoothClosed(fin.outline), [&](Point p) { return FinPoint(kind, fin, phase, p); }));
    for (const Line& line : kind.lines)
        if (!line.onBody) each(Warped(SmoothOpen(line.path), [&](Point p) { return Bent(kind, phase, p); }));
    // Taken without the bend, which agrees with PaintEye as long as the eye lies at x = 0.3 or
    // further forward.
    each(Ellipse(kind.eye.centre, kind.eye.radius * 1.2, kind.eye.radius * 1.2));
}

void FaceTheWayItSwims(cairo_t* cr, const FishKind& kind, int width) {
    if (kind.facing == Facing::Left) {
        // Maps x to width - x. It must be set before the other transforms, so that the finished
        // placement is mirrored as a whole.
        cairo_translate(cr, width, 0);
        cairo_scale(cr, -1, 1);
    }
}

}  // namespace

// Frame 1 gives 1, frame 4 gives 0.5 and frame 10 gives -1. The cosine makes the tail slow down
// towards both extremes.
double StrokePhase(int frame) { return std::cos(std::numbers::pi * (frame - 1) / (kFramesPerStroke - 1)); }

void PaintFish(cairo_t* cr, const FishKind& kind, double phase) {
    // The body's 2 units span kind.length pixels, so a length of 200 makes a pixel 0.01. A
    // portrait uses the same value, and its lines grow or shrink with the fish.
    const double pixel = 2.0 / kind.length;
    for (const Fin& fin : kind.fins)
        if (!fin.inFront) PaintFin(cr, kind, fin, phase, pixel);
    PaintBody(cr, kind, phase, pixel);
    PaintLines(cr, kind, phase, false);
    for (const Fin& fin : kind.fins)
        if (fin.inFront) PaintFin(cr, kind, fin, phase, pixel);
    PaintEye(cr, kind, phase);
}

Box StrokeExtent(const FishKind& kind) {
    Box extent{0, 0, 0, 0};
    // The extremes give the widest swing, and the middle is needed because squashed fins are
    // longest there.
    for (const double phase : {-1.0, 0.0, 1.0}) {
        ForEachOutline(kind, phase, [&](const Polyline& outline) {
            const Box box = BoundsOf(outline);
            extent = {std::min(extent.left, box.left), std::min(extent.top, box.top), std::max(extent.right, box.right),
                      std::max(extent.bottom, box.bottom)};
        });
    }
    return extent;
}

Surface FishFrame(const FishKind& kind, int frame, int deviceScale) {
    const Box extent = StrokeExtent(kind);
    const double scale = kind.length / 2;
    // An extent from -1.5 to 1 at length 100 gives 2.5 * 50 + 4 = 129 pixels. The size doesn't
    // depend on the frame, so a kind's frames can replace each other without the fish jumping.
    const int width = static_cast<int>(std::ceil((extent.right - extent.left) * scale + 2 * kMarginPixels));
    const int height = static_cast<int>(std::ceil((extent.bottom - extent.top) * scale + 2 * kMarginPixels));
    Surface picture = NewSurface(width, height, deviceScale);
    Context cr = DrawOn(picture);
    FaceTheWayItSwims(cr.get(), kind, width);
    // Cairo applies the transform set last first: points are scaled, then shifted so the extent
    // starts at the margin, then mirrored if need be.
    cairo_translate(cr.get(), kMarginPixels - extent.left * scale, kMarginPixels - extent.top * scale);
    cairo_scale(cr.get(), scale, scale);
    PaintFish(cr.get(), kind, StrokePhase(frame));
    return picture;
}

Surface FishPortrait(const FishKind& kind, int width, int height, int deviceScale) {
    const Box extent = StrokeExtent(kind);
    const double extentWidth = extent.right - extent.left, extentHeight = extent.bottom - extent.top;
    // The tighter side decides, with a pixel to spare at each edge: 104 by 80 and an extent of 2.5
    // by 1.25 give min(40.8, 62.4) = 40.8.
    const double scale = std::min((width - 2) / extentWidth, (height - 2) / extentHeight);
    Surface picture = NewSurface(width, height, deviceScale);
    Context cr = DrawOn(picture);
    FaceTheWayItSwims(cr.get(), kind, width);
    cairo_translate(cr.get(), (width - extentWidth * scale) / 2 - extent.left * scale,
                    (height - extentHeight * scale) / 2 - extent.top * scale);
    cairo_scale(cr.get(), scale, scale);
    PaintFish(cr.get(), kind, 0);
    return picture;
}

}  // namespace glimmer::art
