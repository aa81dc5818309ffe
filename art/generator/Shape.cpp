/*
 * Turns a few knots into dense outlines and passes finished outlines on to cairo or measures them.
 * The two smoothing functions walk neighbouring knots, take a tangent at each end and let
 * AppendSpan sample the curve between. A lumpy ellipse is a ring of jittered knots sent through
 * the closed smoother. Closed outlines do not repeat their first point, so Trace must be told to
 * close them.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glimmer::art {
namespace {

constexpr int kSamplesPerSpan = 12;

// Half the chord between the neighbours. A sharp knot gets a zero tangent, so a span between two
// sharp knots is a straight line.
Point TangentAt(std::span<const Knot> knots, std::size_t previous, std::size_t current, std::size_t next) {
    if (knots[current].sharp) return {0, 0};
    return {(knots[next].x - knots[previous].x) * 0.5, (knots[next].y - knots[previous].y) * 0.5};
}

// One Hermite span from knot a to knot b with the given end tangents.
void AppendSpan(Polyline& out, const Knot& a, Point ta, const Knot& b, Point tb) {
    // t stops at 11/12: b itself is left for the next span to add, which avoids a doubled point.
    for (int i = 0; i < kSamplesPerSpan; ++i) {
        const double t = static_cast<double>(i) / kSamplesPerSpan;
        const double t2 = t * t, t3 = t2 * t;
        const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t;
        const double h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
        out.push_back(
            {h00 * a.x + h10 * ta.x + h01 * b.x + h11 * tb.x, h00 * a.y + h10 * ta.y + h01 * b.y + h11 * tb.y});
    }
}

}  // namespace

Polyline SmoothClosed(std::span<const Knot> knots) {
    Polyline out;
    const std::size_t n = knots.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Indices wrap round the ring; adding n before subtracting 1 keeps the unsigned index from
        // underflowing at i = 0.
        const std::size_t next = (i + 1) % n;
        AppendSpan(out, knots[i], TangentAt(knots, (i + n - 1) % n, i, next), knots[next],
                   TangentAt(knots, i, next, (next + 1) % n));
    }
    return out;
}

Polyline SmoothOpen(std::span<const Knot> knots) {
    Polyline out;
    const std::size_t n = knots.size();
    if (n < 2) return out;
    // The ends take the tangent of their only neighbour.
    auto tangent = [&](std::size_t i) { return TangentAt(knots, i == 0 ? 0 : i - 1, i, i + 1 == n ? i : i + 1); };
    for (std::size_t i = 0; i + 1 < n; ++i) AppendSpan(out, knots[i], tangent(i), knots[i + 1], tangent(i + 1));
    // No span adds its own end, so the last knot goes in here: 3 knots give 2 * 12 + 1 = 25
    // points.
    out.push_back({knots[n - 1].x, knots[n - 1].y});
    return out;
}

Polyline Ellipse(Point centre, double radiusX, double radiusY) {
    constexpr int kSamples = 48;
    Polyline out;
    for (int i = 0; i < kSamples; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSamples;
        out.push_back({centre.x + radiusX * std::cos(angle), centre.y + radiusY * std::sin(angle)});
    }
    return out;
}

Polyline LumpyEllipse(Random& random, Point centre, double radiusX, double radiusY, double roughness) {
    constexpr int kKnotCount = 11;
    std::vector<Knot> knots;
    for (int i = 0; i < kKnotCount; ++i) {
        const double angle = 2 * std::numbers::pi * i / kKnotCount;
        // One factor scales both radii, so a knot moves only along its ray from the centre;
        // roughness 0.4 gives factors from 0.6 to 1.4.
        const double wander = 1 + random.Between(-roughness, roughness);
        knots.push_back({centre.x + radiusX * wander * std::cos(angle), centre.y + radiusY * wander * std::sin(angle)});
    }
    return SmoothClosed(knots);
}

void Trace(cairo_t* cr, const Polyline& points, bool closed) {
    if (points.empty()) return;
    cairo_move_to(cr, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    if (closed) cairo_close_path(cr);
}

Box BoundsOf(const Polyline& points) {
    // Starts from the first point, so `points` must not be empty.
    Box box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

}  // namespace glimmer::art
