#pragma once

#include "runtime/display/Clip.h"
#include "second_game/BattleState.h"

namespace orvanta::battle {

class Briefing;
class Navigator;
class Sounds;

/// The pause window and the in-game menu, with the buttons on the bar that open them.
class PauseMenus {
public:
    PauseMenus(Clip& document, BattleState& state, const Briefing& briefing, Navigator& navigator,
               Sounds& sounds);

    [[nodiscard]] bool shows() const { return menus_.visible() || pauseWindow_.visible(); }
    void hide();

private:
    void open(Clip& window);
    void resume();
    void showSwitches();

    BattleState& state_;
    const Briefing& briefing_;
    Sounds& sounds_;
    Clip& menus_;
    Clip& pauseWindow_;
};

}  // namespace orvanta::battle
