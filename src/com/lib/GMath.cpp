/*
 * Offers stateless geometry: the angle of a vector, points on a cubic curve and the crossing of
 * two segments. The curve sampler calls the single-point function at even parameter steps, so its
 * points are not evenly spaced in distance.
 */
#include "com/lib/GMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvanta {

double GMath::getVecAngle(Vec2 v) {
    return (180 / std::numbers::pi) * std::atan2(v.y, v.x);
}

Vec2 GMath::bezier(Vec2 p0, Vec2 p3, Vec2 c0, Vec2 c3, double t) {
    const Vec2 p1 = p0 + c0;
    const Vec2 p2 = p3 + c3;
    // The cubic is written out in powers of t: at 0 only p0 remains, and at 1 the terms add up to
    // p3.
    return (p3 + (p1 - p2) * 3 - p0) * (t * t * t) + (p0 - p1 * 2 + p2) * (3 * t * t) +
           (p1 - p0) * (3 * t) + p0;
}

std::vector<Vec2> GMath::bezierCurve(Vec2 p0, Vec2 p3, Vec2 c0, Vec2 c3, int segments) {
    segments = std::max(segments, 1);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        points.push_back(bezier(p0, p3, c0, c3, static_cast<double>(i) / segments));
    }
    return points;
}

std::optional<Vec2> GMath::lineIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (a == b || c == d) return std::nullopt;
    if (a == c || b == c || a == d || b == d) return std::nullopt;

    // Work in the frame in which AB runs from the origin along the positive x axis.
    const Vec2 ab = b - a;
    const double length = ab.length();
    const double cos = ab.x / length;
    const double sin = ab.y / length;
    const auto intoFrame = [&](Vec2 point) {
        const Vec2 v = point - a;
        return Vec2{v.x * cos + v.y * sin, v.y * cos - v.x * sin};
    };
    const Vec2 from = intoFrame(c);
    const Vec2 to = intoFrame(d);
    // A y of 0 counts with the positive side. Both ends on the line are thus refused, and the
    // division below never meets equal heights.
    if ((from.y < 0) == (to.y < 0)) return std::nullopt;

    // For AB from (0, 0) to (10, 0), C (2, -1) and D (6, 3), this gives 6 + (2 - 6) * 3 / 4 = 3,
    // so they cross at (3, 0).
    const double along = to.x + (from.x - to.x) * to.y / (to.y - from.y);
    if (along < 0 || along > length) return std::nullopt;
    return Vec2{a.x + along * cos, a.y + along * sin};
}

}  // namespace orvanta
