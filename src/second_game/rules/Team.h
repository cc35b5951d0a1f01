#pragma once

#include <cstdint>

namespace orvanta::battle {

/// Who holds a base. The three enemies also fight one another.
enum class Team : std::uint8_t {
    player = 0,
    neutral = 1,
    red = 2,
    violet = 3,
    black = 4,
    ally = 12
};

constexpr bool onPlayersSide(Team team) {
    return team == Team::player || team == Team::ally;
}

constexpr bool isEnemy(Team team) {
    return !onPlayersSide(team) && team != Team::neutral;
}

constexpr bool areFriends(Team a, Team b) {
    return a == b || (onPlayersSide(a) && onPlayersSide(b));
}

}  // namespace orvanta::battle
