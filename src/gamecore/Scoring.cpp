/*
 * Scores a cleared run from its counters, then updates the level's best and the total over all
 * levels.
 */
#include "gamecore/Scoring.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr int pointsPerTrain = 100;
constexpr int pointsPerCow = 100;
constexpr int pointsPerClick = -10;

}  // namespace

void calculateScore(GameState& game, LevelRecord& level, std::span<LevelRecord* const> levelList) {
    game.clearedScore = game.clearedCount * pointsPerTrain;
    game.clickScore = game.clickCount * pointsPerClick;
    game.cowScore = game.cowsSaved * pointsPerCow;
    // Ten trains, two cows and three clicks give 1000 + 200 - 30 = 1170, plus the speed bonus.
    game.levelTotalScore =
        game.clearedScore + game.levelSpeedBonus + game.cowScore + game.clickScore;

    // Tested before the best score is raised, so the clear that first gives a score does not
    // itself mark the level as played.
    if (level.bestScore != 0) level.played = true;
    level.bestScore = std::max(level.bestScore, game.levelTotalScore);

    // Summed afresh, after the best score is updated, so a replay never counts twice.
    game.gameTotalScore = 0;
    for (const LevelRecord* record : levelList) game.gameTotalScore += record->bestScore;
}

}  // namespace orvanta
