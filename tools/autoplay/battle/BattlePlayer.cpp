/*
 * Plays the second game from the loading screen on, by clicks and drags that go through a Script.
 * playUpTo runs the loop: a level is started, fought with retries, and left for the next by goOn.
 * A fight is a series of turns, each at most one spell or one drag that the tactics choose from
 * the battlefield, with a pause after it.
 */
#include "autoplay/battle/BattlePlayer.h"

#include <cmath>
#include <stdexcept>

#include "autoplay/battle/Tactics.h"
#include "second_game/BattleApp.h"
#include "second_game/levels/LevelSetup.h"

namespace orvanta::battle {

namespace {

constexpr int tickLength = 1000 / ticksPerSecond;
/// In seconds: long enough for any button's animation.
constexpr double breath = 1;
constexpr double longestScreen = 30;
constexpr double longestFight = 300;
constexpr int mostAttempts = 8;
/// A press here starts a level, whether it meets the board or the field.
constexpr Vec2 middle{stageSize.x / 2, stageSize.y / 2};

}  // namespace

BattlePlayer::BattlePlayer(HeadlessHost& host, double pace)
    : game_(battleDocument(host.stage())), script_(host), pace_(pace) {}

std::vector<LevelResult> BattlePlayer::playUpTo(int lastLevel) {
    openMap();
    pickLevel(1);
    std::vector<LevelResult> results;
    while (true) {
        startLevel();
        results.push_back(playLevel());
        // A level given up ends the run, so the last result tells whether the player got as far as
        // asked.
        if (!results.back().won || game_.state().actualLevel >= lastLevel) return results;
        goOn();
    }
}

void BattlePlayer::openMap() {
    wait(breath);
    press("cont");
    waitForFrame(frames::intro);
    press("intro");
    press("hrat");
}

void BattlePlayer::pickLevel(int level) {
    press(game_.child("mapa").child("level" + std::to_string(level)));
}

void BattlePlayer::startLevel() {
    wait(breath);
    script_.click(middle);
}

LevelResult BattlePlayer::playLevel() {
    LevelResult result;
    while (true) {
        ++result.attempts;
        result.seconds = fight();
        wait(breath);
        result.won = game_.state().win;
        if (result.won || result.attempts == mostAttempts) return result;
        press("retryB");
        wait(breath);
    }
}

void BattlePlayer::goOn() {
    // Taken before the clicks, which move the game on, because the test and the pick below are
    // about the level just won.
    const int level = game_.state().actualLevel;
    press("nextB");
    wait(breath);
    // Other levels lead straight to the next; the final one goes through the ending, after which a
    // level is picked from the map.
    if (level != finalLevel) return;
    press("nextB3");
    wait(breath);
    press("endd");
    pickLevel(level + 1);
}

void BattlePlayer::wait(double seconds) {
    // Rounds to whole ticks: at 30 a second, 1.5 seconds would be 45.
    script_.tick(tickLength, static_cast<int>(std::lround(seconds * ticksPerSecond)));
}

void BattlePlayer::press(const Clip& button) {
    script_.click(button.stageBounds().centre());
}

void BattlePlayer::drag(BaseIndex from, BaseIndex to) {
    script_.down(placeOf(from));
    script_.move(placeOf(to));
    script_.up(placeOf(to));
}

double BattlePlayer::fight() {
    const auto decided = [this] {
        return game_.state().win || game_.playScreen().levelEnd().lost();
    };
    double seconds = 0;
    // The outcome is looked at between turns alone. At the usual pace of 1.5 the limit of 300
    // seconds allows 200 turns; the pace must be above 0 for the limit to be reached.
    while (!decided() && seconds < longestFight) {
        takeTurn();
        wait(pace_);
        seconds += pace_;
    }
    return seconds;
}

void BattlePlayer::takeTurn() {
    PlayScreen& screen = game_.playScreen();
    const Battlefield& field = screen.battlefield();
    const bool alliesMustStand = levelSetup(game_.state().actualLevel).alliesMustStand();
    // The spell goes first, but a full gauge without a worthy target falls through to a drag.
    if (const auto struck = screen.spell().gaugeFull() ? chooseSpellTarget(field) : std::nullopt) {
        press("skumavka");
        script_.click(placeOf(*struck));
    } else if (const auto order = chooseOrder(field, alliesMustStand)) {
        drag(order->from, order->to);
    }
}

void BattlePlayer::waitForFrame(int frame) {
    for (int second = 0; game_.currentFrame() != frame; ++second) {
        if (second > longestScreen) throw std::runtime_error("the game does not get on");
        wait(1);
    }
}

Vec2 BattlePlayer::placeOf(BaseIndex base) const {
    return game_.playScreen().battlefield().bases.at(base).pos;
}

}  // namespace orvanta::battle
