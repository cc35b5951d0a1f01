#pragma once

#include <cstdint>

#include "second_game/rules/Battlefield.h"

namespace orvanta::battle {

enum class Outcome : std::uint8_t { open, won, playerFell, alliesFell };

/// Goes by the bases themselves: after a retry the level's counts need not match them.
inline Outcome outcomeOf(const Battlefield& field, bool alliesMustStand) {
    if (field.basesOf(Team::player) == 0) return Outcome::playerFell;
    if (alliesMustStand && field.basesOf(Team::ally) == 0) return Outcome::alliesFell;
    return field.enemyBases() == 0 ? Outcome::won : Outcome::open;
}

}  // namespace orvanta::battle
