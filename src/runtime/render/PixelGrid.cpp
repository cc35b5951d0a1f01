#include "runtime/render/PixelGrid.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

/// Every graphics device that we run on takes a texture of this size.
constexpr double longestSide = 4096;

struct Span {
    double start = 0;
    double length = 0;
    int pixels = 0;
};

/// `phase` is where the object's origin lies on the output, in pixels.
Span coverSpan(double start, double length, double density, double phase) {
    density = std::min(density, (longestSide - 2) / length);
    const double first = std::floor(start * density + phase);
    const double count = std::ceil((start + length) * density + phase) - first;
    return {(first - phase) / density, count / density, static_cast<int>(count)};
}

}  // namespace

std::optional<PixelGrid> PixelGrid::covering(const Rect& area, const Painter& painter) {
    const Vec2 density = painter.density();
    if (!std::isnormal(area.width * density.x) || !std::isnormal(area.height * density.y)) {
        return std::nullopt;
    }
    const Vec2 phase = Matrix::scaling(painter.detail).apply(painter.transform.origin);
    const Span across = coverSpan(area.x, area.width, density.x, phase.x);
    const Span down = coverSpan(area.y, area.height, density.y, phase.y);
    if (across.pixels <= 0 || down.pixels <= 0) return std::nullopt;
    return PixelGrid{across.pixels,
                     down.pixels,
                     {across.start, down.start, across.length, down.length},
                     density};
}

Matrix PixelGrid::toPixels() const {
    return Matrix::scaling({width / area.width, height / area.height}) *
           Matrix::moving(-area.origin());
}

bool PixelGrid::suits(const Painter& painter) const {
    // Turning an object changes its density by rounding alone.
    constexpr double tolerance = 1e-4;
    return distance(density, painter.density()) <= tolerance * density.length();
}

}  // namespace orvanta
