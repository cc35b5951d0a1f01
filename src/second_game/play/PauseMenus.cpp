/*
 * Opens the in-game menu and the pause window and pauses the game behind them. Both bar buttons go
 * through open, and both ways back to the battle through resume, which keeps the pause if the
 * briefing is still waiting. The switches take their state from Sounds, so they are redrawn on
 * opening and after a toggle.
 */
#include "second_game/play/PauseMenus.h"

#include "second_game/Sounds.h"
#include "second_game/Widgets.h"
#include "second_game/play/Briefing.h"
#include "second_game/play/Navigator.h"

namespace orvanta::battle {

PauseMenus::PauseMenus(Clip& document, BattleState& state, const Briefing& briefing,
                       Navigator& navigator, Sounds& sounds)
    : state_(state),
      briefing_(briefing),
      sounds_(sounds),
      menus_(document.child("menus")),
      pauseWindow_(document.child("pauseWindow")) {
    const auto opens = [this](Clip& button, Clip& window) {
        addHoverCover(button);
        button.setHandCursor(true);
        // The parameter is itself a reference, so the capture refers to the clip and stays valid
        // after this call.
        button.listen(events::pointerDown, [this, &window] { open(window); });
    };
    opens(document.child("exitB"), menus_);
    opens(document.child("pauseB"), pauseWindow_);

    onPress(pauseWindow_, sounds, [this] { resume(); });
    onPress(menus_.child("resume"), sounds, [this] { resume(); });
    onPress(menus_.child("map"), sounds, [&navigator] { navigator.showMap(); });
    onPress(menus_.child("mainMenu"), sounds, [&navigator] { navigator.showMainMenu(); });
    onPress(menus_.child("effects"), sounds, [this] {
        sounds_.setZvuky(!sounds_.zvuky());
        showSwitches();
    });
    onPress(menus_.child("music"), sounds, [this] {
        sounds_.setZvuky2(!sounds_.zvuky2());
        showSwitches();
    });
}

void PauseMenus::hide() {
    menus_.setVisible(false);
    pauseWindow_.setVisible(false);
}

void PauseMenus::open(Clip& window) {
    // An open menu does not block this: the pause window can come up over it, and resume then
    // closes both.
    if (pauseWindow_.visible() || briefing_.boardShows()) return;
    sounds_.click();
    showSwitches();
    window.setVisible(true);
    state_.pauzni();
}

void PauseMenus::resume() {
    hide();
    if (!briefing_.waiting()) state_.odpauzni();
}

void PauseMenus::showSwitches() {
    menus_.child("effects").gotoAndStop(sounds_.zvuky() ? "on" : "off");
    menus_.child("music").gotoAndStop(sounds_.zvuky2() ? "on" : "off");
}

}  // namespace orvanta::battle
