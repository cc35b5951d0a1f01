#pragma once

#include <vector>

#include "runtime/math/Matrix.h"
#include "runtime/render/Bitmap.h"
#include "runtime/render/Colour.h"

namespace orvanta {

using Polygon = std::vector<Vec2>;
/// Polygons that make one area by the non-zero winding rule.
using Outline = std::vector<Polygon>;

/// Lays the area over the bitmap with smooth edges. Where its polygons overlap it is painted once.
void fillOutline(Bitmap& bitmap, const Outline& outline, const Matrix& toPixels, Colour colour);

}  // namespace orvanta
