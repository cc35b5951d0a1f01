/*
 * Wires the main menu's buttons once, in the constructor, and resets the menu at each arrival.
 * `enter` puts the hover frames on and `zmaz` takes them off when play is pressed, so the two
 * belong together. The credits are shown by their button and hidden by a press on themselves.
 */
#include "second_game/menus/MainMenu.h"

#include "second_game/Sounds.h"
#include "second_game/Widgets.h"
#include "second_game/menus/OutsideLinks.h"

namespace orvanta::battle {

MainMenu::MainMenu(Clip& document, BattleState& state, Sounds& sounds, OutsideLinks& links)
    : state_(state),
      sounds_(sounds),
      credits_(document.child("credits")),
      buttons_{&document.child("hrat"), &document.child("more"), &document.child("author")} {
    const auto [hrat, more, author] = buttons_;  // "hrat" is "play"
    onPress(*hrat, sounds, [this, &document] {
        zmaz();
        document.nextFrame();
    });
    onPress(*more, sounds, [&links] { links.openMoreGames(); });
    onPress(*author, sounds, [this] { credits_.setVisible(true); });
    onPress(credits_, sounds, [this] { credits_.setVisible(false); });
}

void MainMenu::enter() {
    sounds_.stopMusic();
    // With `restart` set the sound switches stay as they are; otherwise both go on before the menu
    // music is asked for.
    if (!state_.restart) sounds_.switchBothOn();
    sounds_.playMenuMusic();
    state_.startGame = false;
    state_.pauzaGame = false;
    state_.cheats = false;
    credits_.setVisible(false);
    for (Clip* button : buttons_) addHoverFrame(*button);
}

void MainMenu::zmaz() {
    for (Clip* button : buttons_) removeHover(*button);
}

}  // namespace orvanta::battle
