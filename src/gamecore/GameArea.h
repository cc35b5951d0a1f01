#pragma once

#include "runtime/math/Rect.h"

namespace orvanta {

inline constexpr int gameWidth = 720;
inline constexpr int gameHeight = 560;
inline constexpr Rect gameArea{0, 0, gameWidth, gameHeight};
/// The part of the map that the frame leaves in view, in map units.
inline constexpr Rect mapOpening{0, 0, 704, 532};

/// From the middle of a control square to the edge of what takes clicks.
inline constexpr double squareReach = 20;

/// Fixed steps per second of game time.
inline constexpr int physicsFrameRate = 30;

/// From a carriage or a cow to its shadow.
inline constexpr Vec2 shadowOffset{4, 4};

}  // namespace orvanta
