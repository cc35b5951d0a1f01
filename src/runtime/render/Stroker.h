#pragma once

#include "runtime/render/LineStyle.h"
#include "runtime/render/Rasterizer.h"

namespace orvanta {

/// The area that a line through the points covers. It is closed when it ends where it began.
Outline strokeOutline(std::vector<Vec2> points, const LineStyle& style);

/// Enough corners to pass for a circle at any size of the output.
Polygon circlePolygon(Vec2 centre, double radius);

}  // namespace orvanta
