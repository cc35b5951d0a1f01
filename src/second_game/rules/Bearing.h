#pragma once

#include <optional>

#include "runtime/math/Vec2.h"

namespace orvanta::battle {

/// The direction of a vector in whole degrees: 0 is down, -90 right, 90 left and ±180 up.
int bearingOf(Vec2 vector);

/// The vector of length 1 on a bearing.
Vec2 headingOf(int bearing);

/// The frame of an animal that faces along a bearing. Straight down has none.
std::optional<int> facingFrame(int bearing);

}  // namespace orvanta::battle
