/*
 * Lays out the figures of a finished run as a table and connects the buttons that lead on. It adds
 * nothing up: the scores come ready from the game state and the level's record, and are read once
 * in the constructor. They must therefore be final before the screen is made.
 */
#include "gamecore/screens/LevelClearedScreen.h"

#include <vector>

#include "gamecore/PostitText.h"

namespace orvanta {

namespace {

using std::to_string;

constexpr int titleSize = 24;
constexpr int labelWidth = 260;

// The number keeps its own sign, so a deduction of 30 reads "-30 pts".
std::string points(int score) {
    return to_string(score) + " pts";
}

std::vector<TableRow> scoreTable(const GameState& game, const LevelRecord& level) {
    std::vector<TableRow> rows{
        {to_string(game.clearedCount) + " trains led off:", points(game.clearedScore)},
        {"speed bonus:", points(game.levelSpeedBonus)},
    };
    // A level without cows gets no cow row, while a level where none was saved still shows it with
    // 0.
    if (game.totalCows > 0) {
        rows.push_back({to_string(game.cowsSaved) + " cows saved bonus:", points(game.cowScore)});
    }
    rows.push_back({to_string(game.clickCount) + " clicks:", points(game.clickScore)});
    rows.push_back({.label = "total:", .value = points(game.levelTotalScore), .spaceAbove = 10});
    // An unplayed record has no best score to show. Whether the best includes this run depends on
    // whether the caller updated the record before making the screen.
    rows.push_back({"your best:", level.played ? points(level.bestScore) : "n/a"});
    rows.push_back({.label = "game total:",
                    .value = to_string(game.gameTotalScore),
                    .size = 18,
                    .spaceAbove = 9});
    return rows;
}

}  // namespace

LevelClearedScreen::LevelClearedScreen(const ScreenContext& context, const LevelRun& level)
    : Overlay(context, "LevelClearedScreen", "clearedPostit") {
    printCentred(part("titleText"), context.fonts, level.getLevelName() + " cleared", titleSize);
    printTable(part("tableText"), context.fonts, scoreTable(context.game, level.record()),
               labelWidth);
    enterFromRight();
    onPress(part("submitScoreButton"), [this] { flow().showSubmitScoreScreen(); });
    onPress(part("moreGamesButton"), [&context] { context.services.loadMyself(); });
    // The last level is passed on because the ways on may differ there.
    offerWaysOn(level.isLastLevel());
}

}  // namespace orvanta
