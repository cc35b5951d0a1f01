#pragma once

#include <cstdint>

#include "runtime/render/Colour.h"

namespace orvanta {

enum class LineCaps : std::uint8_t { none, round, square };
enum class LineJoints : std::uint8_t { round, miter, bevel };

/// How a line is drawn. Its width scales with the shape that holds it.
struct LineStyle {
    double width = 1;
    Colour colour;
    LineCaps caps = LineCaps::round;
    LineJoints joints = LineJoints::round;
    /// A mitre that reaches further than this many half widths is bevelled.
    double miterLimit = 3;

    friend constexpr bool operator==(const LineStyle& a, const LineStyle& b) = default;
};

}  // namespace orvanta
