#pragma once

#include <optional>
#include <vector>

#include "runtime/math/Vec2.h"

namespace orvanta {

/// Vector and Bezier maths, with y downward.
class GMath {
public:
    GMath() = delete;

    static constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    /// The unit vector to the left of `v` as seen on the screen; zero for the zero vector.
    static Vec2 cross(Vec2 v) { return Vec2{v.y, -v.x}.scaledTo(1); }
    /// Degrees from -180 to 180, clockwise from the x axis.
    static double getVecAngle(Vec2 v);
    static constexpr Vec2 lerpVec(Vec2 a, Vec2 b, double t) { return a * (1 - t) + b * t; }

    /// A point of the cubic from `p0` to `p3`. The handles are offsets from their own anchors.
    static Vec2 bezier(Vec2 p0, Vec2 p3, Vec2 c0, Vec2 c3, double t);
    /// `segments` + 1 points at even steps of the parameter. A count below 1 counts as 1.
    static std::vector<Vec2> bezierCurve(Vec2 p0, Vec2 p3, Vec2 c0, Vec2 c3, int segments = 32);

    /// Where segment AB crosses segment CD. Segments that share an end or lie on one line do not
    /// cross, and a CD that ends on AB crosses it only when it comes from the left.
    static std::optional<Vec2> lineIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
};

}  // namespace orvanta
