#pragma once

#include <cmath>

namespace orvanta {

/// A point or a vector in the plane, with y downward.
struct Vec2 {
    double x = 0;
    double y = 0;

    [[nodiscard]] double length() const { return std::sqrt(x * x + y * y); }

    /// The vector of the same direction with that length. The zero vector stays as it is.
    [[nodiscard]] Vec2 scaledTo(double newLength) const {
        const double oldLength = length();
        if (oldLength == 0) return {};
        const double factor = newLength / oldLength;
        return {x * factor, y * factor};
    }

    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator*(Vec2 v, double factor) { return {v.x * factor, v.y * factor}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
};

inline double distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

}  // namespace orvanta
