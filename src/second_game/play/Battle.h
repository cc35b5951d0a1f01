#pragma once

#include "second_game/BattleState.h"

namespace orvanta::battle {

class Briefing;
class Field;
class Herd;
class Sounds;
class Waves;

/// The parts of the play screen that setting up, retrying and ending a level all work on.
struct Battle {
    BattleState& state;
    Field& field;
    Herd& herd;
    Waves& waves;
    Briefing& briefing;
    Sounds& sounds;
};

}  // namespace orvanta::battle
