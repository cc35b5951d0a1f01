/*
 * Builds, bounds and inverts affine maps.
 */
#include "runtime/math/Matrix.h"

#include <cmath>
#include <numbers>

namespace orvanta {

Matrix Matrix::placing(Vec2 position, double degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    // With y downward this turns clockwise: 90 degrees sends the x axis to (0, 1), which points
    // down.
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Matrix::boxOf(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 down = yAxis * rect.height;
    const Vec2 corner = apply(rect.origin());
    // Negative parts of either side pull the box's corner back. A 4 by 2 rectangle turned by 90
    // degrees has sides (0, 4) and (-2, 0), so its box starts 2 to the left and measures 2 by 4.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverse() const {
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also refuses subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant)) return std::nullopt;
    Matrix result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant),
                  Vec2{-yAxis.x, xAxis.x} * (1 / determinant),
                  {}};
    // Needs the inverted axes: undoing "times 2, plus 6" gives "times 0.5, minus 3".
    result.origin = -result.turn(origin);
    return result;
}

}  // namespace orvanta
