/*
 * Wins a level on a key press made while a mouse button is held. The stage listeners keep `myss_`
 * and `klv_` up to date, `myKeyDown` checks them, and `endLevel` does the work that the public
 * cheats share. `cheatActive_` lets that work happen once until `arm` clears it.
 */
#include "second_game/play/Cheat.h"

#include <utility>

#include "second_game/Sounds.h"
#include "second_game/field/Field.h"
#include "second_game/field/Herd.h"
#include "second_game/field/Waves.h"
#include "second_game/play/LevelEnd.h"

namespace orvanta::battle {

namespace {

constexpr int basesOfFinalLevel = 12;

}  // namespace

void Cheat::arm(Stage& stage) {
    klv_ = myss_ = cheatActive_ = false;
    // The flags are reset at every call, but the listeners are added once, or each event would be
    // handled twice.
    if (!listeners_.empty()) return;
    const auto clf = [this] { myss_ = true; };
    const auto clf2 = [this] { myss_ = false; };
    const auto myUp = [this] { klv_ = false; };
    listeners_.push_back(stage.subscribe(events::pointerDown, clf));
    listeners_.push_back(stage.subscribe(events::pointerUp, clf2));
    listeners_.push_back(stage.subscribe(events::keyUp, myUp));
    listeners_.push_back(
        stage.subscribe(events::keyDown, [this](const KeyEvent& key) { myKeyDown(key.keyCode); }));
}

void Cheat::cheat() {
    // `endLevel` runs first, so the level ends even when `startGame` is false and no button is
    // offered.
    if (endLevel() && battle_.state.startGame) levelEnd_.nextB().play();
}

void Cheat::cheat2() {
    battle_.state.odpauzni();
    if (endLevel()) levelEnd_.nextB2().play();
}

void Cheat::myKeyDown(int keyCode) {
    // Any held key sets `klv_`, so the right key counts only if no other was down before it. An
    // empty `key_` equals no key code, which turns the cheat off.
    if (std::exchange(klv_, true) || keyCode != key_ || !myss_) return;
    BattleState& state = battle_.state;
    if (state.cheats) {
        battle_.sounds.fanfare();
        battle_.sounds.stopMusic();
        if (state.actualLevel == finalLevel) state.aktPocPlayer = basesOfFinalLevel;
    }
    state.cheats = true;
    cheat();
}

bool Cheat::endLevel() {
    BattleState& state = battle_.state;
    battle_.waves.stopTimer(state.actualLevel);
    // `Waves::fire` returns early while this is set, which also holds back replaced timers that
    // `stopTimer` does not reach.
    state.respawn = true;
    if (std::exchange(cheatActive_, true)) return false;
    state.win = true;
    battle_.field.stopBases();
    battle_.herd.dismissAll();
    state.readyUl = BaseReset::none;
    return true;
}

}  // namespace orvanta::battle
