/*
 * Starts the level on show over when the retry button is pressed. restart clears the field, writes
 * the level's retry row and sets the button turning. The button's last frame then calls
 * bringBasesBack, which lays out the bases and, unless the briefing is waiting, starts them.
 */
#include "second_game/play/Retry.h"

#include <string>

#include "second_game/Widgets.h"
#include "second_game/field/Field.h"
#include "second_game/field/Herd.h"
#include "second_game/field/Waves.h"
#include "second_game/levels/RetryRow.h"
#include "second_game/play/Briefing.h"
#include "second_game/play/LevelEnd.h"
#include "second_game/play/LevelMap.h"

namespace orvanta::battle {

Retry::Retry(Clip& document, Battle battle, LevelEnd& levelEnd, LevelMap& map)
    : document_(document), battle_(battle), map_(map), retryB_(document.child("retryB")) {
    addHoverCover(retryB_);
    onPress(retryB_, battle.sounds, [&levelEnd] { levelEnd.hide(); });
    retryB_.setFrameScript(retryB_.frameCount(), [this] { bringBasesBack(); });
}

void Retry::addRetryF(int level) {
    // The key carries the level, so entering level 3 again finds "retryF3" taken and adds no
    // second handler.
    retryB_.listen(events::pointerDown, {this, "retryF" + std::to_string(level)},
                   [this, level] { restart(level); });
}

void Retry::restart(int level) {
    if (document_.currentFrame() == frameOfLevel(level)) {
        battle_.field.stopBases();
        battle_.herd.dismissAll();
        battle_.waves.spawnn(level);
        writeRow(level);
        retryB_.play();
    }
    if (level != 1) map_.hide();
    // Handlers of levels not on show get this far too, so the timer takes actualLevel and not the
    // handler's own level.
    battle_.waves.startTimer(battle_.state.actualLevel);
}

void Retry::writeRow(int level) {
    const RetryRow& row = retryRow(level);
    BattleState& state = battle_.state;
    state.vyhra = false;
    state.pocetUl = row.pocetUl;
    state.aktPocPlayer = row.aktPocPlayer;
    state.aktPocEnemy = row.aktPocEnemy;
    state.aktPocUser = row.aktPocUser.value_or(state.aktPocUser);
    if (row.protection) {
        state.ochrana = row.protection->ochrana;
        state.ally = row.protection->ally;
    }
}

void Retry::bringBasesBack() {
    // Rewound, so that the next press plays the turn from its start.
    retryB_.gotoAndStop(1);
    battle_.state.win = false;
    battle_.field.layOut(battle_.state.actualLevel);
    if (!battle_.briefing.waiting()) battle_.field.start();
}

}  // namespace orvanta::battle
