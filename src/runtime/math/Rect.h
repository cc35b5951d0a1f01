/*
 * Holds a rectangle as its least corner and its size, from which the other edges are derived.
 * Sizes are not checked, and one with a zero or negative side contains no point.
 */
#pragma once

#include <algorithm>

#include "runtime/math/Vec2.h"

namespace orvanta {

/// An upright rectangle.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // `least` must not exceed `most` on either axis, or the size turns negative.
    static constexpr Rect between(Vec2 least, Vec2 most) {
        return {least.x, least.y, most.x - least.x, most.y - least.y};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Vec2 origin() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        // The left and top edges belong to it, the right and bottom do not, so a point on the edge
        // shared by two neighbours lies in just one.
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    /// Rectangles that only touch do not overlap.
    [[nodiscard]] constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    [[nodiscard]] constexpr Rect united(const Rect& other) const {
        // An empty rectangle still counts by its corner: {0, 0, 0, 0} united with {5, 5, 2, 2}
        // gives {0, 0, 7, 7}.
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    [[nodiscard]] constexpr Rect widened(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace orvanta
