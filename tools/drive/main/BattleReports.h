#pragma once

namespace orvanta {

class Driver;

namespace battle {
class BattleRoot;
}

/// The second game's command `state`.
void addBattleReports(Driver& driver, battle::BattleRoot& game);

}  // namespace orvanta
