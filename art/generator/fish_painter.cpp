/*
 * Paints a fish from the outlines in its FishKind, in units where kind.length pixels make 2 and
 * the head points towards positive x. A stroke phase from -1 to 1 sets the pose: outlines are
 * smoothed, then each point is moved by bent or finPoint before tracing. fishFrame and
 * fishPortrait measure the whole stroke with strokeExtent, fit the context to that box and let
 * paintFish draw the layers from back to front.
 */
#include "fish_painter.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace glimmer::art {
namespace {

// The body bends behind this point; the head stays steady as the tail sweeps.
constexpr double bendPivot = 0.3;
// strokeExtent measures the outlines without their line widths, so the strokes need this room at
// the picture's edge.
constexpr double marginPixels = 2;

using Warp = std::function<Point(Point)>;

// Takes its own copy of the points, so the caller's outline stays as it was.
Polyline warped(Polyline points, const Warp& warp)
{
    for (Point& p : points) p = warp(p);
    return points;
}

// The sideways sweep of the tail seen from the side: the rear of the body swings a little, and
// the tail fin travels with the tail root as a rigid piece.
Point bent(const FishKind& kind, double phase, Point p)
{
    // Points behind -1 all count as -1 and so shift equally, which keeps the tail fin rigid.
    const double x = std::max(p.x, -1.0);
    // 0 at the pivot and 1 at the tail root. At x -0.35 it is 0.65 / 1.3 = 0.5, and squared that
    // gives a quarter of the full bend. Squaring also starts the curve without a kink at the
    // pivot.
    const double reach = x < bendPivot ? (bendPivot - x) / (bendPivot + 1) : 0;
    return {p.x, p.y + phase * kind.bend * reach * reach};
}

// A fin turns about its root and looks shorter while it points towards or away from the viewer.
Point finPoint(const FishKind& kind, const Fin& fin, double phase, Point p)
{
    // A squash of 0.3 leaves 0.7 of the fin's length at either end of the stroke and all of it at
    // phase 0.
    const double shortening = 1 - fin.squash * std::abs(phase);
    const double dx = (p.x - fin.root.x) * shortening, dy = p.y - fin.root.y;
    const double turn = fin.swing * phase;
    const Point turned{fin.root.x + dx * std::cos(turn) - dy * std::sin(turn),
                       fin.root.y + dx * std::sin(turn) + dy * std::cos(turn)};
    // Bending comes after turning, so the fin is carried along with the body it grows from.
    return bent(kind, phase, turned);
}

// Draws the markings and spots meant for one surface, body or fins. It relies on the caller's clip
// to cut off whatever reaches past the outline.
void paintMarkings(cairo_t* cr, const FishKind& kind, unsigned surface, const Warp& warp)
{
    for (const Marking& marking : kind.markings) {
        // `on` is a set of flags, so one marking can appear on both body and fins.
        if (!(marking.on & surface)) continue;
        trace(cr, warped(smoothClosed(marking.outline), warp), true);
        if (marking.edgeWidth > 0) {
            fillAndOutline(cr, marking.colour, marking.edge, marking.edgeWidth);
        } else {
            setColour(cr, marking.colour);
            cairo_fill(cr);
        }
    }
    for (const Spot& spot : kind.spots) {
        if (!(spot.on & surface)) continue;
        // Only the centre is moved, so a spot stays round however the fish bends.
        const Point centre = warp(spot.centre);
        if (spot.ring.a > 0) {
            // The ring is a larger disc under the spot, which leaves a rim 0.45 radii wide
            // showing.
            trace(cr, ellipse(centre, spot.radius * 1.45, spot.radius * 1.45), true);
            setColour(cr, spot.ring);
            cairo_fill(cr);
        }
        trace(cr, ellipse(centre, spot.radius, spot.radius), true);
        setColour(cr, spot.colour);
        cairo_fill(cr);
    }
}

void paintFin(cairo_t* cr, const FishKind& kind, const Fin& fin, double phase, double pixel)
{
    const Warp warp = [&](Point p) { return finPoint(kind, fin, phase, p); };
    const Polyline outline = warped(smoothClosed(fin.outline), warp);
    // Turning about the root leaves the root in place, so bending alone gives its position.
    const Point root = bent(kind, phase, fin.root);
    double reach = 0;
    // The distance to the farthest outline point, so the gradient reaches its outer colour just
    // there.
    for (const Point& p : outline) reach = std::max(reach, std::hypot(p.x - root.x, p.y - root.y));

    cairo_save(cr);
    Pattern shade(cairo_pattern_create_radial(root.x, root.y, 0, root.x, root.y, reach));
    addStop(shade.get(), 0.2, fin.inner);
    addStop(shade.get(), 1.0, fin.outer);
    trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill_preserve(cr);
    // Rays, markings and margin are drawn inside this clip, so none of them spills over the fin's
    // edge.
    cairo_clip(cr);

    // Rays fan out from the root to the edge.
    cairo_set_line_width(cr, 0.9 * pixel);
    setColour(cr, withAlpha(darker(fin.outer, 0.45), 0.28));
    // An outline of 96 points with 4 rays gives a step of 12 and so 8 lines, spread over the whole
    // outline. The inner limit avoids dividing by zero, the outer one a step of 0 that would never
    // end.
    const std::size_t step = std::max<std::size_t>(1, outline.size() / std::max(1, fin.rays * 2));
    for (std::size_t i = 0; fin.rays > 0 && i < outline.size(); i += step) {
        cairo_move_to(cr, root.x, root.y);
        cairo_line_to(cr, outline[i].x, outline[i].y);
    }
    cairo_stroke(cr);

    paintMarkings(cr, kind, OnFins, warp);
    if (fin.marginWidth > 0) {
        trace(cr, outline, true);
        // The clip hides the outer half of the stroke, so twice the width leaves marginWidth
        // visible.
        cairo_set_line_width(cr, 2 * fin.marginWidth);
        setColour(cr, fin.margin);
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // Traced again after the restore, without the clip, so that the edge line keeps its full
    // width.
    trace(cr, outline, true);
    cairo_set_line_width(cr, 0.7 * pixel);
    setColour(cr, withAlpha(darker(fin.outer, 0.5), 0.35));
    cairo_stroke(cr);
}

// Scales repeat, so one tile of two staggered rows is drawn and laid over the body.
void paintScales(cairo_t* cr, const FishKind& kind, double pixel)
{
    // The tile comes out as 64 by 70 pixels whatever the scale size, as both factors grow with it.
    // The size must be above zero; paintBody checks that.
    const double size = kind.scaleSize, rowHeight = size * 0.55;
    const int tilePixels = 64;
    Surface tile = newSurface(tilePixels, static_cast<int>(tilePixels * 2 * rowHeight / size));
    {
        Context tileCr = drawOn(tile);
        cairo_scale(tileCr.get(), tilePixels / size, tilePixels / size);
        cairo_set_line_width(tileCr.get(), 0.8 * pixel);
        setColour(tileCr.get(), kind.scaleColour);
        // Each scale's free edge faces the tail; the copies at the tile's edges close the pattern.
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{size, 0.0}, std::pair{0.5 * size, rowHeight},
                                   std::pair{0.0, 2 * rowHeight}, std::pair{size, 2 * rowHeight}}) {
            cairo_new_sub_path(tileCr.get());
            cairo_arc(tileCr.get(), x, y, size * 0.5, std::numbers::pi * 0.6, std::numbers::pi * 1.4);
        }
        cairo_stroke(tileCr.get());
    }
    Pattern scales(cairo_pattern_create_for_surface(tile.get()));
    cairo_pattern_set_extend(scales.get(), CAIRO_EXTEND_REPEAT);
    cairo_matrix_t toTile;
    // A pattern's matrix leads from the drawing to the pattern, so this is the same enlargement
    // that was used to draw the tile, not its inverse.
    cairo_matrix_init_scale(&toTile, tilePixels / size, tilePixels / size);
    cairo_pattern_set_matrix(scales.get(), &toTile);
    cairo_set_source(cr, scales.get());
    // Fills everything within the clip, so it must run inside the body's.
    cairo_paint(cr);
}

// Light from the surface: a bright back, a shaded belly, a soft darker rim for roundness.
void paintVolume(cairo_t* cr, const Polyline& outline, const Box& box, double pixel)
{
    Pattern light(cairo_pattern_create_linear(0, box.top, 0, box.bottom));
    addStop(light.get(), 0.0, rgb(0xFFFFFF, 0.30));
    addStop(light.get(), 0.35, rgb(0xFFFFFF, 0.0));
    addStop(light.get(), 0.7, rgb(0x000000, 0.0));
    addStop(light.get(), 1.0, rgb(0x000000, 0.28));
    cairo_set_source(cr, light.get());
    cairo_paint(cr);

    const double depth = box.bottom - box.top;
    // Towards the head and in the upper part of the body, where the light falls.
    const Point shine{box.left + (box.right - box.left) * 0.68, box.top + depth * 0.3};
    Pattern gleam(cairo_pattern_create_radial(shine.x, shine.y, 0, shine.x, shine.y, depth * 0.45));
    addStop(gleam.get(), 0.0, rgb(0xFFFFFF, 0.22));
    addStop(gleam.get(), 1.0, rgb(0xFFFFFF, 0.0));
    cairo_set_source(cr, gleam.get());
    cairo_paint(cr);

    // Three strokes of shrinking width overlap at the edge, where together they darken by 1 -
    // 0.92³, about 0.22; further in only the wider ones remain. The clip hides their outer halves.
    for (const double width : {depth * 0.22, depth * 0.09, 2.5 * pixel}) {
        trace(cr, outline, true);
        cairo_set_line_width(cr, width);
        setColour(cr, rgb(0x000000, 0.08));
        cairo_stroke(cr);
    }
}

// Called twice for each fish: for lines on the body inside its clip, and later without the clip
// for lines that may reach beyond it.
void paintLines(cairo_t* cr, const FishKind& kind, double phase, bool onBody)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Line& line : kind.lines) {
        if (line.onBody != onBody) continue;
        trace(cr, warped(smoothOpen(line.path), [&](Point p) { return bent(kind, phase, p); }), false);
        cairo_set_line_width(cr, line.width);
        setColour(cr, line.colour);
        cairo_stroke(cr);
    }
}

void paintBody(cairo_t* cr, const FishKind& kind, double phase, double pixel)
{
    const Warp warp = [&](Point p) { return bent(kind, phase, p); };
    const Polyline outline = warped(smoothClosed(kind.body), warp);
    // Measured on the bent outline, so that the shading follows the pose.
    const Box box = boundsOf(outline);

    cairo_save(cr);
    Pattern shade(cairo_pattern_create_linear(0, box.top, 0, box.bottom));
    for (const GradientStop& stop : kind.bodyShade) addStop(shade.get(), stop.at, stop.colour);
    trace(cr, outline, true);
    cairo_set_source(cr, shade.get());
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Order matters within the clip: scales cover the markings, lines cover the scales, and the
    // light and shade come last so that they fall on all three.
    paintMarkings(cr, kind, OnBody, warp);
    if (kind.scaleSize > 0) paintScales(cr, kind, pixel);
    paintLines(cr, kind, phase, true);
    paintVolume(cr, outline, box, pixel);
    cairo_restore(cr);

    trace(cr, outline, true);
    cairo_set_line_width(cr, 0.9 * pixel);
    // Takes the topmost stop's colour, so bodyShade must hold at least one stop.
    setColour(cr, withAlpha(darker(kind.bodyShade.front().colour, 0.55), 0.55));
    cairo_stroke(cr);
}

void paintEye(cairo_t* cr, const FishKind& kind, double phase)
{
    const Eye& eye = kind.eye;
    // Only the centre follows the bend, so the eye stays round; with its centre at x 0.3 or more
    // it does not move at all.
    const Point c = bent(kind, phase, eye.centre);
    const double r = eye.radius;
    trace(cr, ellipse(c, r * 1.2, r * 1.2), true);
    setColour(cr, rgb(0x000000, 0.22));
    cairo_fill(cr);

    // The inner circle sits higher than the outer one, which shifts the lightest part of the iris
    // upwards.
    Pattern iris(cairo_pattern_create_radial(c.x, c.y - r * 0.3, 0, c.x, c.y, r));
    addStop(iris.get(), 0.0, lighter(eye.iris, 0.45));
    addStop(iris.get(), 1.0, darker(eye.iris, 0.25));
    trace(cr, ellipse(c, r, r), true);
    cairo_set_source(cr, iris.get());
    cairo_fill(cr);

    // Pupil and glint are placed relative to the eye's centre and radius, so they scale with it.
    // The glint is drawn last to lie over the pupil.
    trace(cr, ellipse({c.x + r * 0.08, c.y}, r * 0.58, r * 0.58), true);
    setColour(cr, rgb(0x070708));
    cairo_fill(cr);

    trace(cr, ellipse({c.x + r * 0.3, c.y - r * 0.32}, r * 0.22, r * 0.22), true);
    setColour(cr, rgb(0xFFFFFF, 0.92));
    cairo_fill(cr);
}

// Hands the posed outlines to `each` for measuring. Lines on the body are left out, since they are
// clipped to it and cannot widen the fish.
template <typename Each>
void forEachOutline(const FishKind& kind, double phase, Each each)
{
    each(warped(smoothClosed(kind.body), [&](Point p) { return bent(kind, phase, p); }));
    for (const Fin& fin : kind.fins)
        each(warped(smoothClosed(fin.outline), [&](Point p) { return finPoint(kind, fin, phase, p); }));
    for (const Line& line : kind.lines)
        if (!line.onBody) each(warped(smoothOpen(line.path), [&](Point p) { return bent(kind, phase, p); }));
    each(ellipse(kind.eye.centre, kind.eye.radius * 1.2, kind.eye.radius * 1.2));
}

void faceTheWayItSwims(cairo_t* cr, const FishKind& kind, int width)
{
    if (kind.facing == Facing::Left) {
        // Maps x to width - x, so in a picture 120 wide 10 becomes 110. It must come before the
        // caller's own shift and scale, which then work as if the fish faced right.
        cairo_translate(cr, width, 0);
        cairo_scale(cr, -1, 1);
    }
}

}  // namespace

// Frames count from 1: the first gives phase 1 and the last -1. With 5 frames the phases are 1,
// 0.71, 0, -0.71 and -1, so the tail slows down at the ends of its sweep. framesPerStroke must be
// more than 1.
double strokePhase(int frame) { return std::cos(std::numbers::pi * (frame - 1) / (framesPerStroke - 1)); }

void paintFish(cairo_t* cr, const FishKind& kind, double phase)
{
    // One pixel in fish units at the kind's natural size: 0.02 for a length of 100. In a portrait,
    // drawn at another scale, the lines grow or shrink with the fish.
    const double pixel = 2.0 / kind.length;
    // Fins behind the body come first; the eye is painted last, so no fin covers it.
    for (const Fin& fin : kind.fins)
        if (!fin.inFront) paintFin(cr, kind, fin, phase, pixel);
    paintBody(cr, kind, phase, pixel);
    paintLines(cr, kind, phase, false);
    for (const Fin& fin : kind.fins)
        if (fin.inFront) paintFin(cr, kind, fin, phase, pixel);
    paintEye(cr, kind, phase);
}

Box strokeExtent(const FishKind& kind)
{
    // Starts at the origin, which the box therefore contains whatever the outlines are.
    Box extent{0, 0, 0, 0};
    // Both ends of the stroke and its middle are joined into one box, which does not depend on the
    // frame being drawn.
    for (const double phase : {-1.0, 0.0, 1.0}) {
        forEachOutline(kind, phase, [&](const Polyline& outline) {
            const Box box = boundsOf(outline);
            extent = {std::min(extent.left, box.left), std::min(extent.top, box.top),
                      std::max(extent.right, box.right), std::max(extent.bottom, box.bottom)};
        });
    }
    return extent;
}

Surface fishFrame(const FishKind& kind, int frame)
{
    const Box extent = strokeExtent(kind);
    const double scale = kind.length / 2;
    // An extent 2.5 wide at length 100 takes 125 pixels, and 129 with the margins. Rounding up
    // keeps a partly covered pixel.
    const int width = static_cast<int>(std::ceil((extent.right - extent.left) * scale + 2 * marginPixels));
    const int height = static_cast<int>(std::ceil((extent.bottom - extent.top) * scale + 2 * marginPixels));
    Surface picture = newSurface(width, height);
    Context cr = drawOn(picture);
    faceTheWayItSwims(cr.get(), kind, width);
    // The offset is the same for each frame, so frames laid over one another keep the fish in
    // place.
    cairo_translate(cr.get(), marginPixels - extent.left * scale, marginPixels - extent.top * scale);
    cairo_scale(cr.get(), scale, scale);
    paintFish(cr.get(), kind, strokePhase(frame));
    return picture;
}

Surface fishPortrait(const FishKind& kind, int width, int height)
{
    const Box extent = strokeExtent(kind);
    const double extentWidth = extent.right - extent.left, extentHeight = extent.bottom - extent.top;
    // The smaller ratio fits both ways and keeps the proportions: an extent of 2 by 1 in 60 by 40
    // gives min(29, 38) = 29. Taking off 2 leaves a pixel free on each side.
    const double scale = std::min((width - 2) / extentWidth, (height - 2) / extentHeight);
    Surface picture = newSurface(width, height);
    Context cr = drawOn(picture);
    faceTheWayItSwims(cr.get(), kind, width);
    // Centres the extent; in the same example 1 pixel is left at each side and 5.5 above and
    // below.
    cairo_translate(cr.get(), (width - extentWidth * scale) / 2 - extent.left * scale,
                    (height - extentHeight * scale) / 2 - extent.top * scale);
    cairo_scale(cr.get(), scale, scale);
    // Phase 0 is the rest pose, with a straight body and fins at full length.
    paintFish(cr.get(), kind, 0);
    return picture;
}

}  // namespace glimmer::art
