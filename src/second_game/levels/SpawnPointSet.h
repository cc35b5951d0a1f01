#pragma once

#include <array>
#include <span>

#include "runtime/math/Vec2.h"
#include "second_game/levels/Species.h"

namespace orvanta::battle {

/// The five places at one of which an animal appears.
using SpawnPointSet = std::array<Vec2, 5>;

/// A set that a level gives. It holds until another level gives one for the same slot.
struct GivenSpawnPoints {
    int level = 0;
    AnimalSlot slot;
    SpawnPointSet points;
};

/// Those of all levels.
std::span<const GivenSpawnPoints> givenSpawnPoints();

}  // namespace orvanta::battle
