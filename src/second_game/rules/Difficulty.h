#pragma once

#include "second_game/Timeline.h"

namespace orvanta::battle {

/// A value that goes evenly from `first` on level 1 to `last` on the last level.
struct Ramp {
    double first = 0;
    double last = 0;

    [[nodiscard]] constexpr double at(int level) const {
        return first + (last - first) * (level - 1) / (levelCount - 1);
    }
};

/// All that makes the later levels harder, apart from their layouts.
namespace difficulty {
/// The enemies' growth as a share of the player's. The lead is what ends a duel of equals.
inline constexpr Ramp enemyGrowth{0.55, 1.0};
/// The ticks between a commander's orders.
inline constexpr Ramp pause{6.0 * ticksPerSecond, 2.5 * ticksPerSecond};
/// The attackers that he wants for each defender.
inline constexpr Ramp odds{1.5, 0.8};
/// The stock with which a base attacks whatever the odds.
inline constexpr Ramp patience{50, 36};
}  // namespace difficulty

}  // namespace orvanta::battle
