/*
 * Shows either the teaching board or the goal ribbon before a level, and starts the field when the
 * board is pressed or `startLevel` is called.
 */
#include "second_game/play/Briefing.h"

#include "second_game/Widgets.h"
#include "second_game/field/Field.h"
#include "second_game/levels/LevelSetup.h"

namespace orvanta::battle {

Briefing::Briefing(Clip& document, BattleState& state, Field& field, Sounds& sounds)
    : state_(state),
      field_(field),
      tabulka_(document.child("tabulka")),
      ribbon_(document.child("ribbon")) {
    onPress(tabulka_, sounds, [this] { startLevel(); });
}

void Briefing::show(int level) {
    // The board's frame count decides which levels teach, so adding a frame to it moves the limit.
    const bool teaches = level <= tabulka_.frameCount();
    tabulka_.setVisible(teaches);
    tabulka_.gotoAndStop(teaches ? level : 1);
    ribbon_.setVisible(!teaches);
    ribbon_.gotoAndStop(levelSetup(level).alliesMustStand() ? "protect" : "conquer");
}

void Briefing::startLevel() {
    if (!waiting()) return;
    // Closing first makes `waiting` false, so a second call does not start the field again.
    tabulkaClose();
    field_.start();
    state_.odpauzni();
}

void Briefing::tabulkaClose() {
    tabulka_.gotoAndStop(1);
    tabulka_.setVisible(false);
    ribbon_.setVisible(false);
}

}  // namespace orvanta::battle
