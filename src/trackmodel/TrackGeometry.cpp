/*
 * Turns vectors, snaps angles and writes positions for the log.
 */
#include "trackmodel/TrackGeometry.h"

#include <numbers>

namespace orvanta {

Vec2 rotateBy(int degrees, Vec2 v) {
    // Brings any angle into 0 to 359, as `%` keeps the sign: -90 becomes 270.
    const int turn = (degrees % 360 + 360) % 360;
    switch (turn) {
        // Computed sines and cosines would leave small rounding errors at quarter turns.
        case 0: return v;
        case 90: return {-v.y, v.x};
        case 180: return {-v.x, -v.y};
        case 270: return {v.y, -v.x};
        default: break;
    }
    const double angle = std::numbers::pi * turn / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

int snap45Degree(double angle) {
    // 67.9 is cut to 67 and gives 45, while 68 gives 90. The result can be a full turn: 359 gives
    // 360, not 0.
    const int whole = static_cast<int>(angle) % 360;
    return static_cast<int>(std::lround(whole / 45.0)) * 45;
}

std::string positionText(Vec2 position) {
    std::string text = "[";
    text += std::to_string(static_cast<int>(position.x)) + ";";
    text += std::to_string(static_cast<int>(position.y)) + "]";
    return text;
}

}  // namespace orvanta
