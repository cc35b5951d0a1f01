#pragma once

#include <span>

#include "catalogue/LevelRecord.h"
#include "gamecore/GameState.h"

namespace orvanta {

/// Scores the run that has just cleared `level`, and brings that level's best score and the game
/// total over `levelList` up to date.
void calculateScore(GameState& game, LevelRecord& level, std::span<LevelRecord* const> levelList);

}  // namespace orvanta
