#pragma once

#include "runtime/display/Clip.h"
#include "second_game/BattleState.h"

namespace orvanta::battle {

class OutsideLinks;
class Sounds;

/// The splash with the logo's animation, and the intro that follows it.
class Opening {
public:
    Opening(Clip& document, const BattleState& state, Sounds& sounds, OutsideLinks& links);

    void enterSplash();
    void enterIntro();

private:
    Clip& document_;
    const BattleState& state_;
    OutsideLinks& links_;
    Clip& logo_;
    Clip& intro_;
};

}  // namespace orvanta::battle
