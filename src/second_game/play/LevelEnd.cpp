/*
 * Decides when a level is over and leads the player on. `judge` either opens the defeat window or
 * plays `nextB`, whose frame scripts drive the rest: `announceVictory` at the start, a stop where
 * the button waits for a press, and `moveOn` at the last frame. `nextB2` runs on the same scripts,
 * and `nextB3` leads from the final level to the ending. Both `clickF` and `announceVictory` mark
 * the win in the shared `BattleState`.
 */
#include "second_game/play/LevelEnd.h"

#include "second_game/Sounds.h"
#include "second_game/Widgets.h"
#include "second_game/field/Field.h"
#include "second_game/field/Herd.h"
#include "second_game/levels/LevelSetup.h"
#include "second_game/play/Briefing.h"
#include "second_game/play/Navigator.h"
#include "second_game/play/Progress.h"
#include "second_game/rules/Outcome.h"

namespace orvanta::battle {

namespace {

// The frames of a next button.
constexpr int hiddenFrame = 1;
constexpr int announcingFrame = 2;
// The clip halts here until a press plays it on to its last frame.
constexpr int offeredFrame = 18;

}  // namespace

LevelEnd::LevelEnd(Clip& document, Battle battle, Progress& progress, Navigator& navigator)
    : battle_(battle),
      progress_(progress),
      navigator_(navigator),
      nextB_(document.child("nextB")),
      nextB2_(document.child("nextB2")),
      nextB3_(document.child("nextB3")),
      endd_(document.child("endd")),
      defeat_(document.child("defeat")) {
    wireNextButton(nextB_);
    wireNextButton(nextB2_);
    onPress(nextB_, battle.sounds, [this] { clickF(); });
    // This press only plays the clip on, without the work of `clickF`: `Cheat::cheat2` offers the
    // button after `endLevel` has already stopped the bases and sent the herd away.
    onPress(nextB2_, battle.sounds, [this] { nextB2_.play(); });
    onPress(nextB3_, battle.sounds, [this] { nextF(); });
    onPress(endd_, battle.sounds, [this] { navigator_.showMap(); });

    // The defeat's window is a large retry button.
    defeat_.setHandCursor(true);
    defeat_.listen(events::pointerDown, [&retryB = document.child("retryB")](const Event& press) {
        retryB.notify(press);
    });
}

// Does nothing while the outcome is open. Otherwise the bases stop before anything is shown,
// whether the level was won or lost.
void LevelEnd::judge() {
    const bool alliesMustStand = levelSetup(battle_.state.actualLevel).alliesMustStand();
    const Outcome outcome = outcomeOf(battle_.field.battlefield(), alliesMustStand);
    if (outcome == Outcome::open) return;
    battle_.field.stopBases();
    if (outcome == Outcome::won) {
        nextB_.gotoAndPlay(announcingFrame);
    } else {
        defeat_.gotoAndStop(outcome == Outcome::playerFell ? "playerFell" : "alliesFell");
        defeat_.setVisible(true);
    }
}

void LevelEnd::hide() {
    nextB_.gotoAndStop(hiddenFrame);
    nextB2_.gotoAndStop(hiddenFrame);
    nextB3_.setVisible(false);
    endd_.gotoAndStop(1);
    defeat_.setVisible(false);
}

void LevelEnd::prepareEnding() {
    nextB3_.setVisible(false);
    addHoverCover(nextB3_);
}

void LevelEnd::clickF() {
    battle_.state.win = true;
    battle_.field.stopBases();
    // With cheats on, the herd is not dismissed here; `Cheat::endLevel` does that when it ends a
    // level.
    if (!battle_.state.cheats) battle_.herd.dismissAll();
    battle_.state.readyUl = BaseReset::none;
    nextB_.play();
}

void LevelEnd::nextF() {
    // The hover goes on again only in `prepareEnding`, so that must run before the button is
    // offered anew.
    zmazBF();
    nextB3_.setVisible(false);
    endd_.nextFrame();
}

void LevelEnd::wireNextButton(Clip& button) {
    button.setFrameScript(announcingFrame, [this] { announceVictory(); });
    button.setFrameScript(offeredFrame, [&button] { button.stop(); });
    button.setFrameScript(button.frameCount(), [this] { moveOn(); });
}

void LevelEnd::announceVictory() {
    BattleState& state = battle_.state;
    // A cheat can win a level that still waits behind its briefing, so the board and ribbon are
    // put away here.
    battle_.briefing.tabulkaClose();
    defeat_.setVisible(false);
    // `vyhra` makes the rest happen once: if the announcing frame is played again while it is set,
    // no level is opened and no fanfare sounds.
    if (std::exchange(state.vyhra, true)) return;
    state.win = true;
    progress_.open(state.actualLevel + 1);
    battle_.sounds.fanfare();
}

void LevelEnd::moveOn() {
    // This must come before the branches, since it hides `nextB3_`, which the final level then
    // shows.
    hide();
    const int level = battle_.state.actualLevel;
    if (level < finalLevel) {
        navigator_.enterLevel(level + 1);
    } else if (level == finalLevel) {
        nextB3_.setVisible(true);
    } else {
        navigator_.showMap();
    }
}

void LevelEnd::zmazBF() {
    removeHover(nextB3_);
}

}  // namespace orvanta::battle
