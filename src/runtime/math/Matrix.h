#pragma once

#include <optional>

#include "runtime/math/Rect.h"
#include "runtime/math/Vec2.h"

namespace orvanta {

/// An affine map of the plane, given by where it sends the two axes and the origin.
struct Matrix {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Matrix placing(Vec2 position, double degrees, Vec2 scale);
    static constexpr Matrix moving(Vec2 offset) { return {.origin = offset}; }
    static constexpr Matrix scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }
    /// Sends the unit square onto the rectangle.
    static constexpr Matrix onto(const Rect& r) {
        return {{r.width, 0}, {0, r.height}, r.origin()};
    }

    [[nodiscard]] constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }
    /// The upright box around the rectangle's image.
    [[nodiscard]] Rect boxOf(const Rect& rect) const;
    /// None when the map squashes the plane flat.
    [[nodiscard]] std::optional<Matrix> inverse() const;
    /// How much each axis is stretched.
    [[nodiscard]] Vec2 stretch() const { return {xAxis.length(), yAxis.length()}; }

    /// `inner` first, then `outer`.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
    friend constexpr bool operator==(const Matrix& a, const Matrix& b) = default;

private:
    [[nodiscard]] constexpr Vec2 turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
};

}  // namespace orvanta
