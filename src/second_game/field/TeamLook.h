#pragma once

#include "second_game/rules/Team.h"

namespace orvanta::battle {

/// The frame on which a picture with one for each team shows this one.
constexpr int frameOfTeam(Team team) {
    constexpr int allyFrame = 6;
    return team == Team::ally ? allyFrame : static_cast<int>(team) + 1;
}

}  // namespace orvanta::battle
