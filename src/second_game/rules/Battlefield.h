#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/math/Rect.h"
#include "second_game/rules/Base.h"

namespace orvanta::battle {

/// A base's place in `Battlefield::bases`.
using BaseIndex = std::size_t;

/// One man on the march.
struct Soldier {
    /// In units a tick.
    static constexpr double speed = 1.8;

    Team team = Team::player;
    BaseIndex origin = 0;
    BaseIndex target = 0;
    Vec2 pos;
    Vec2 goal;
    /// Ticks on the road; negative while he waits for his rank's turn at the gate.
    int ticksMarched = 0;

    [[nodiscard]] bool onTheRoad() const { return ticksMarched > 0; }
};

/// The bases and the troops between them: a plain value that needs no display.
struct Battlefield {
    std::vector<Base> bases;
    std::vector<Soldier> soldiers;
    double enemyGrowth = 1;

    /// Sends half of a running base's stock to another base.
    void send(BaseIndex from, BaseIndex to);
    /// One tick: the bases grow, and the soldiers march and arrive.
    void step();
    /// "Erase": disbands the troops that a base has sent.
    void zmaz(BaseIndex base);
    /// Takes one soldier in that area off the road, and answers where he stood.
    std::optional<Vec2> takeSoldierIn(const Rect& area);

    /// How fast a team's bases grow, as a share of the full rate.
    [[nodiscard]] double growthOf(Team team) const;
    [[nodiscard]] int basesOf(Team team) const;
    [[nodiscard]] int enemyBases() const;
    /// The soldiers on their way to a base: its friends less its foes.
    [[nodiscard]] int balanceMarchingTo(BaseIndex base) const;
};

}  // namespace orvanta::battle
