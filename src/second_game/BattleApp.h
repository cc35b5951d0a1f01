#pragma once

#include "runtime/App.h"
#include "runtime/display/Stage.h"
#include "second_game/BattleSettings.h"

namespace orvanta::battle {

class BattleRoot;

/// The second game, for any host to run.
App battleApp(const BattleSettings& settings = {});

/// The document of a stage on which that app has been started.
BattleRoot& battleDocument(Stage& stage);

}  // namespace orvanta::battle
