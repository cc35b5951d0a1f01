#pragma once

#include <optional>

#include "second_game/levels/LevelSetup.h"

namespace orvanta::battle {

/// What a retry writes into `BattleState`. On levels 14, 23, 24 and 25 these are not the counts
/// that the level began with.
struct RetryRow {
    int level = 0;
    int pocetUl = 0;
    int aktPocPlayer = 0;
    int aktPocEnemy = 0;
    std::optional<int> aktPocUser;
    std::optional<Protection> protection;
};

const RetryRow& retryRow(int level);

}  // namespace orvanta::battle
