/*
 * Adds the second game's `state` report to a driver. The state is read afresh whenever the command
 * is answered, through a reference to the game, so the game must live as long as the driver can be
 * asked. Two helpers list the bases and the units, and `describeState` joins them with the
 * counters.
 */
#include "drive/main/BattleReports.h"

#include <nlohmann/json.hpp>

#include "drive/driver/Driver.h"
#include "second_game/BattleRoot.h"

namespace orvanta {

namespace {

using nlohmann::json;

json describeBases(const battle::Battlefield& field) {
    // Begins as an array, so a field without bases gives `[]` and not `null`.
    json bases = json::array();
    for (const battle::Base& base : field.bases) {
        bases.push_back({{"pos", {base.pos.x, base.pos.y}},
                         {"team", static_cast<int>(base.team)},
                         {"zasoba", base.zasoba},
                         {"typ", static_cast<int>(base.typ)}});
    }
    return bases;
}

// Lists the herd in its own order. Entries have no identifier beyond the name, so two units with
// the same name differ only by position and `dead`.
json describeUnits(const battle::Herd& herd) {
    json units = json::array();
    for (const auto& animal : herd.animals()) {
        units.push_back({{"name", animal->name()},
                         {"pos", {animal->position().x, animal->position().y}},
                         {"dead", static_cast<int>(animal->dead())}});
    }
    return units;
}

json describeState(battle::BattleRoot& game) {
    const battle::BattleState& state = game.state();
    battle::PlayScreen& screen = game.playScreen();
    // A list made up only of pairs that start with a string becomes a JSON object; one entry of
    // another shape would turn the whole into an array.
    return {{"frame", game.currentFrame()},
            {"actualLevel", state.actualLevel},
            {"pocetUl", state.pocetUl},
            {"aktPocPlayer", state.aktPocPlayer},
            {"aktPocEnemy", state.aktPocEnemy},
            {"aktPocUser", state.aktPocUser},
            {"ochrana", static_cast<int>(state.ochrana)},
            {"ally", state.ally},
            {"ovce", state.ovce},
            {"mamuty", state.mamuty},
            {"animalsKill", state.animalsKill},
            {"pauzaGame", static_cast<int>(state.pauzaGame)},
            {"win", static_cast<int>(state.win)},
            {"celkovyLevel", screen.progress().celkovyLevel()},
            {"bases", describeBases(screen.battlefield())},
            {"units", describeUnits(screen.herd())}};
}

}  // namespace

void addBattleReports(Driver& driver, battle::BattleRoot& game) {
    driver.addReport("state", [&game] { return describeState(game); });
}

}  // namespace orvanta
