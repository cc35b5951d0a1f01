/*
 * Fills polygons into a bitmap with smooth edges. Each edge is mapped to pixels and cut into
 * crossings with the sample lines. Sorted by line and then by x, the crossings are walked once,
 * while a running winding sum shows where the area begins and ends. Those places become steps in a
 * row's coverage, which is summed from left to right and blended once the walk leaves the row.
 */
#include "runtime/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvanta {
namespace {

/// Coverage is exact along a row, and sampled this many times down it.
constexpr int linesPerRow = 8;

/// Where an edge passes one of those sample lines.
struct Crossing {
    int line = 0;
    float x = 0;
    int winding = 0;
};

void addCrossings(Vec2 from, Vec2 to, const Bitmap& bitmap, std::vector<Crossing>& crossings) {
    // One infinite or NaN coordinate spoils the sum, so such an edge is dropped before anything is
    // cast to int.
    if (!std::isfinite(from.x + from.y + to.x + to.y)) return;
    const int winding = from.y < to.y ? 1 : -1;
    if (winding < 0) std::swap(from, to);
    // Line n lies at (n + 0.5) / 8, so y = 1 gives ceil(7.5) = 8. The end line is left out: edges
    // that meet do not both count it, and a level edge has no lines, so the division below is
    // never by zero.
    const auto firstLineAfter = [&](double y) {
        return static_cast<int>(
            std::clamp(std::ceil(y * linesPerRow - 0.5), 0.0, 1.0 * bitmap.height * linesPerRow));
    };
    const int end = firstLineAfter(to.y);
    for (int line = firstLineAfter(from.y); line < end; ++line) {
        const double y = (line + 0.5) / linesPerRow;
        const double x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
        // A crossing outside the bitmap is moved to its border, not dropped, or the winding sum
        // would go wrong.
        crossings.push_back(
            {line, static_cast<float>(std::clamp<double>(x, 0, bitmap.width)), winding});
    }
}

/// The coverage of one row of pixels, gathered span by span.
class RowCoverage {
public:
    // An edge at x = width writes to entries width and width + 1, hence the two extra.
    explicit RowCoverage(int width) : steps_(width + 2), first_(width) {}

    /// Coverage rises or falls by one sample line's worth at `x`.
    void addEdge(float x, float sign) {
        const int pixel = static_cast<int>(x);
        const float past = x - static_cast<float>(pixel);
        // A rise at 2.25 gives pixel 2 three quarters of a line and pixel 3 the rest, so the sum
        // is full from there on.
        steps_[pixel] += sign * (1 - past) / linesPerRow;
        steps_[pixel + 1] += sign * past / linesPerRow;
        first_ = std::min(first_, pixel);
        last_ = std::max(last_, pixel + 1);
    }

    /// Blends the colour into the row, and starts afresh.
    void flush(Bitmap& bitmap, int row, Colour colour) {
        const std::array<int, Bitmap::channels> source{colour.red(), colour.green(), colour.blue(),
                                                       255};
        double coverage = 0;
        for (int x = first_; x <= last_; ++x) {
            coverage += steps_[x];
            steps_[x] = 0;
            const int alpha = static_cast<int>(std::clamp(coverage * colour.alpha, 0.0, 1.0) * 256);
            // Steps past the right border are skipped only after they have been cleared for the
            // next row.
            if (alpha == 0 || x >= bitmap.width) continue;
            std::uint8_t* pixel = bitmap.at(x, row);
            for (int c = 0; c < Bitmap::channels; ++c) {
                pixel[c] = static_cast<std::uint8_t>(
                    (source[c] * alpha + pixel[c] * (256 - alpha) + 128) / 256);
            }
        }
        first_ = bitmap.width;
        last_ = 0;
    }

private:
    std::vector<float> steps_;
    int first_;
    int last_ = 0;
};

}  // namespace

void fillOutline(Bitmap& bitmap, const Outline& outline, const Matrix& toPixels, Colour colour) {
    std::vector<Crossing> crossings;
    for (const Polygon& polygon : outline) {
        if (polygon.empty()) continue;
        // Starting from the last point closes the polygon.
        Vec2 from = toPixels.apply(polygon.back());
        for (const Vec2 point : polygon) {
            const Vec2 to = toPixels.apply(point);
            addCrossings(from, to, bitmap, crossings);
            from = to;
        }
    }
    if (crossings.empty()) return;
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
        return a.line != b.line ? a.line < b.line : a.x < b.x;
    });

    RowCoverage coverage(bitmap.width);
    int row = crossings.front().line / linesPerRow;
    int winding = 0;
    for (const Crossing& crossing : crossings) {
        if (crossing.line / linesPerRow != row) {
            coverage.flush(bitmap, row, colour);
            row = crossing.line / linesPerRow;
        }
        // Only a change from or to zero makes an edge, so inner crossings of overlapping polygons
        // add nothing.
        if (winding == 0) coverage.addEdge(crossing.x, 1);
        winding += crossing.winding;
        if (winding == 0) coverage.addEdge(crossing.x, -1);
    }
    // The loop flushes a row only on reaching another, so the last is still pending.
    coverage.flush(bitmap, row, colour);
}

}  // namespace orvanta
