#pragma once

#include "runtime/display/Clip.h"
#include "second_game/BattleState.h"

namespace orvanta::battle {

class Field;
class Sounds;

/// What a level waits behind until the player starts it: a teaching board on the first levels,
/// and on the others a ribbon with the goal.
class Briefing {
public:
    Briefing(Clip& document, BattleState& state, Field& field, Sounds& sounds);

    [[nodiscard]] bool boardShows() const { return tabulka_.visible(); }
    [[nodiscard]] bool waiting() const { return boardShows() || ribbon_.visible(); }

    void show(int level);
    /// Starts the level if it is waiting.
    void startLevel();
    /// Puts away the board, and the ribbon too.
    void tabulkaClose();

private:
    BattleState& state_;
    Field& field_;
    /// "Board": it has a frame for each level that teaches something.
    Clip& tabulka_;
    Clip& ribbon_;
};

}  // namespace orvanta::battle
