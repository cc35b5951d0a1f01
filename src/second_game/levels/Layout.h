#pragma once

#include <vector>

#include "second_game/levels/Species.h"
#include "second_game/rules/Base.h"

namespace orvanta::battle {

struct RouteLayout {
    AnimalSlot slot;
    std::vector<Vec2> waypoints;
};

/// Where a level's bases stand, who holds them with how many, and where its animals roam.
struct Layout {
    std::vector<Base> bases;
    std::vector<RouteLayout> routes;
};

const Layout& layoutOf(int level);

}  // namespace orvanta::battle
