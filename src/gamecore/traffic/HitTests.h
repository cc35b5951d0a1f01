#pragma once

#include <optional>

#include "gamecore/traffic/Carriage.h"

namespace orvanta {

/// Where the outlines of two carriages first cross. An outline is a hexagon with pointed ends.
[[nodiscard]] std::optional<Vec2> carriageHitTest(const Carriage& carriage, const Carriage& other);

/// Whether a carriage hits a cow whose picture fills `cowBox`. Only the top and the bottom edge of
/// a small square around the cow count.
[[nodiscard]] bool carriageCowHitTest(const Carriage& carriage, Vec2 cow, const Rect& cowBox);

}  // namespace orvanta
