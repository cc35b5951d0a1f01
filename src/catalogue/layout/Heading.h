#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/math/Vec2.h"

namespace orvanta::levels {

/// The eight directions of the map, clockwise. North is up.
enum class Heading : std::uint8_t {
    east,
    southEast,
    south,
    southWest,
    west,
    northWest,
    north,
    northEast
};

inline constexpr Heading east = Heading::east;
inline constexpr Heading southEast = Heading::southEast;
inline constexpr Heading south = Heading::south;
inline constexpr Heading southWest = Heading::southWest;
inline constexpr Heading west = Heading::west;
inline constexpr Heading northWest = Heading::northWest;
inline constexpr Heading north = Heading::north;
inline constexpr Heading northEast = Heading::northEast;

/// As the driver sees it. The value is the sign of a clockwise turn.
enum class Side : std::int8_t { left = -1, right = 1 };

constexpr int sign(Side side) {
    return static_cast<int>(side);
}

/// Clockwise by eighths of a full turn.
constexpr Heading turned(Heading heading, int eighths) {
    return static_cast<Heading>(((static_cast<int>(heading) + eighths) % 8 + 8) % 8);
}

constexpr Heading opposite(Heading heading) {
    return turned(heading, 4);
}

constexpr bool isDiagonal(Heading heading) {
    return static_cast<int>(heading) % 2 == 1;
}

constexpr int degrees(Heading heading) {
    return static_cast<int>(heading) * 45;
}

/// One unit along each axis that the heading runs along.
constexpr Vec2 step(Heading heading) {
    constexpr std::array<Vec2, 8> steps{
        {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    return steps[static_cast<int>(heading)];
}

/// Turns a vector as far as `heading`, which is not diagonal, is turned from east.
constexpr Vec2 facing(Heading heading, Vec2 v) {
    return step(heading) * v.x + step(turned(heading, 2)) * v.y;
}

constexpr std::string_view toText(Heading heading) {
    constexpr std::array<std::string_view, 8> names{"east", "southEast", "south", "southWest",
                                                    "west", "northWest", "north", "northEast"};
    return names[static_cast<int>(heading)];
}

/// A place on the map and a direction of travel.
struct Pose {
    Vec2 position;
    Heading heading = east;

    [[nodiscard]] constexpr Pose reversed() const { return {position, opposite(heading)}; }
    [[nodiscard]] constexpr Pose advanced(double length) const {
        return {position + step(heading) * length, heading};
    }

    friend constexpr bool operator==(const Pose& a, const Pose& b) = default;
};

}  // namespace orvanta::levels
