#pragma once

#include <cmath>
#include <string>

#include "runtime/math/Vec2.h"

namespace orvanta {

/// Directions within this many degrees of each other count as one line of track.
constexpr double alignmentTolerance = 20;

/// Turns a vector clockwise. Quarter turns are exact.
[[nodiscard]] Vec2 rotateBy(int degrees, Vec2 v);

/// Whether two directions, in degrees, differ by less than `alignmentTolerance`.
[[nodiscard]] constexpr bool areAligned(double angle, double otherAngle) {
    double difference = angle - otherAngle;
    if (difference < 0) difference += 360;
    return difference < alignmentTolerance || difference > 360 - alignmentTolerance;
}

/// Whether two block ends are close enough to join.
[[nodiscard]] inline bool endsTouch(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

/// Whether a marker is close enough to serve a point.
[[nodiscard]] inline bool liesOn(Vec2 marker, Vec2 point) {
    return std::abs(marker.x - point.x) < 1 && std::abs(marker.y - point.y) < 1;
}

/// Cuts to whole degrees, then rounds to a multiple of 45. Keeps the sign.
[[nodiscard]] int snap45Degree(double angle);

/// "[x;y]", cut to whole numbers, as the log names a position.
[[nodiscard]] std::string positionText(Vec2 position);

}  // namespace orvanta
