#pragma once

#include <array>

#include "runtime/display/Clip.h"
#include "second_game/BattleState.h"

namespace orvanta::battle {

class OutsideLinks;
class Sounds;

/// Play, more games and the credits.
class MainMenu {
public:
    MainMenu(Clip& document, BattleState& state, Sounds& sounds, OutsideLinks& links);

    void enter();

private:
    /// "Erase": takes the hover off the buttons.
    void zmaz();

    BattleState& state_;
    Sounds& sounds_;
    Clip& credits_;
    std::array<Clip*, 3> buttons_;
};

}  // namespace orvanta::battle
