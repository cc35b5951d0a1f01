/*
 * Brings the shared battle state and the parts that act on it to the start of a level. One call of
 * setUp copies the level's table row into the state, shows the briefing and pauses, then sees to
 * the animals, bases and terrain. The cheats flag is read midway and may be cleared at the end, so
 * the order matters.
 */
#include "second_game/play/LevelLoader.h"

#include <string>

#include "second_game/Widgets.h"
#include "second_game/field/Field.h"
#include "second_game/field/Herd.h"
#include "second_game/field/Waves.h"
#include "second_game/levels/LevelSetup.h"
#include "second_game/play/Briefing.h"
#include "second_game/play/LevelEnd.h"
#include "second_game/play/Retry.h"

namespace orvanta::battle {

namespace {

constexpr int firstLevelToDismissSheep = 2;
constexpr int firstLevelToDismissMammoths = 4;
constexpr int lastLevelToForgetCheats = 7;
/// From this level on, the return frame leads towards the main menu.
constexpr int levelThatMovesReturn = 3;

}  // namespace

LevelLoader::LevelLoader(Clip& document, Battle battle, LevelEnd& levelEnd, Retry& retry,
                         FontLibrary& fonts)
    : battle_(battle),
      levelEnd_(levelEnd),
      retry_(retry),
      levelHry_(addLabel(document.child("lista").child("label"), fonts, 24, 0x2F3542)) {
    levelHry_.setName("levelHry");
}

void LevelLoader::setUp(int level) {
    BattleState& state = battle_.state;
    if (level == finalLevel) levelEnd_.prepareEnding();
    writeRow(level);
    if (level == levelThatMovesReturn) state.myFrame = frames::passThrough;
    battle_.briefing.show(level);
    state.pauzni();
    // The label reads actualLevel, not the argument, so it must be set before this runs.
    levelHry_.setText("LEVEL" + std::to_string(state.actualLevel));

    battle_.herd.setRoutes(layoutOf(level).routes);
    battle_.waves.prepare(level);
    // Comes before spawnn, so that the animals of this level are not among those sent off.
    if (!state.cheats) dismissEarlierAnimals(level);
    battle_.waves.spawnn(level);

    battle_.field.layOut(level);
    battle_.field.showTerrain(level);
    retry_.addRetryF(level);
    // Cleared after the check above has used it: up to level 7 a cheat spares the animals for one
    // setup, while from level 8 the flag stays set.
    if (level <= lastLevelToForgetCheats) state.cheats = false;
}

void LevelLoader::writeRow(int level) {
    const LevelSetup& row = levelSetup(level);
    BattleState& state = battle_.state;
    state.win = state.vyhra = state.respawn = false;
    state.animalsKill = 0;
    state.pocetUl = row.pocetUl;
    state.aktPocPlayer = row.aktPocPlayer;
    state.aktPocEnemy = row.aktPocEnemy;
    state.aktPocUser = row.aktPocUser;
    state.ovce = row.ovce;
    state.mamuty = row.mamuty;
    // A row without protection leaves ochrana and ally as they were.
    if (row.protection) {
        state.ochrana = row.protection->ochrana;
        state.ally = row.protection->ally;
    }
}

void LevelLoader::dismissEarlierAnimals(int level) {
    // Level 1 dismisses neither species, levels 2 and 3 the sheep, and level 4 onwards both.
    if (level >= firstLevelToDismissMammoths) battle_.herd.dismiss(Species::mammoth);
    if (level >= firstLevelToDismissSheep) battle_.herd.dismiss(Species::sheep);
}

}  // namespace orvanta::battle
