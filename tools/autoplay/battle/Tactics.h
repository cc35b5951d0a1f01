#pragma once

#include <optional>

#include "second_game/rules/Battlefield.h"

namespace orvanta::battle {

struct Order {
    BaseIndex from = 0;
    BaseIndex to = 0;
};

/// The drag that a sensible player would make now, or none when it is better to wait. It goes only
/// by what is on show: the stocks and the troops on the road.
std::optional<Order> chooseOrder(const Battlefield& field, bool alliesMustStand);

/// The enemy base that is worth the lightning, if any is.
std::optional<BaseIndex> chooseSpellTarget(const Battlefield& field);

}  // namespace orvanta::battle
