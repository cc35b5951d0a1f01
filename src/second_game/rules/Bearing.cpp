#include "second_game/rules/Bearing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace orvanta::battle {

namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

struct Facing {
    int upToBearing;
    int frame;
};

constexpr std::array<Facing, 9> facings{{
    {-158, 1},  // up
    {-113, 8},  // up and right
    {-68, 3},   // right
    {-23, 6},   // down and right
    {22, 2},    // down
    {67, 5},    // down and left
    {112, 4},   // left
    {157, 7},   // up and left
    {180, 1},   // up
}};

}  // namespace

int bearingOf(Vec2 vector) {
    return -static_cast<int>(std::floor(std::atan2(vector.x, vector.y) * degreesPerRadian + 0.5));
}

Vec2 headingOf(int bearing) {
    const double radians = bearing / degreesPerRadian;
    return {-std::sin(radians), std::cos(radians)};
}

std::optional<int> facingFrame(int bearing) {
    if (bearing == 0) return std::nullopt;
    for (const Facing& facing : facings) {
        if (bearing <= facing.upToBearing) return facing.frame;
    }
    return std::nullopt;
}

}  // namespace orvanta::battle
