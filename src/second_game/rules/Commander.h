#pragma once

#include <optional>

#include "runtime/math/Random.h"
#include "second_game/rules/Battlefield.h"

namespace orvanta::battle {

/// Gives the orders of one team of enemies or allies. Every few seconds its fullest base attacks
/// the easiest prey if that looks safe, or else helps a base of its own that is about to fall. On
/// later levels it decides sooner and dares more.
class Commander {
public:
    Commander(Team team, int level);

    void step(Battlefield& field, Random& random);

private:
    [[nodiscard]] bool mayAttack(const Battlefield& field, const Base& base) const;
    [[nodiscard]] std::optional<BaseIndex> fullestBase(const Battlefield& field) const;
    [[nodiscard]] std::optional<BaseIndex> baseInDanger(const Battlefield& field) const;
    [[nodiscard]] std::optional<BaseIndex> easiestPrey(const Battlefield& field, Vec2 from,
                                                       Random& random) const;

    Team team_;
    int level_;
    double ticksToOrder_;
};

}  // namespace orvanta::battle
