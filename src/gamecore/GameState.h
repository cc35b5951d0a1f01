#pragma once

#include <optional>

#include "gamecore/traffic/RunSpeed.h"

namespace orvanta {

/// The counters and flags of the game. None of it outlasts the app.
struct GameState {
    /// The sum of the best scores of all levels.
    int gameTotalScore = 0;

    /// The speed last chosen, which a restart keeps.
    std::optional<SpeedLevel> levelSpeed;
    int levelSpeedBonus = 0;

    // The score of the last clear.
    int clearedScore = 0;
    int clickScore = 0;
    int cowScore = 0;
    int levelTotalScore = 0;

    int clearedCount = 0;     ///< Trains led off.
    int clickCount = 0;       ///< Clicks on control squares.
    int spawnTrainCount = 0;  ///< Trains released by spawn points.
    int totalCows = 0;
    int cowsSaved = 0;  ///< Cows not hit so far.

    bool trainCollision = false;
    bool enableSpawn = false;
    /// The level is going to fail, and can no longer be cleared.
    bool trainCrashed = false;
    bool levelCleared = false;
    bool levelFailed = false;
    /// From the first crash to the failure, there is no way out of the level.
    bool menuDisabled = false;

    /// Readies the counters and flags for a new run. The speed, the scores and the cows stay.
    void resetLevel() {
        clearedCount = 0;
        clickCount = 0;
        spawnTrainCount = 0;
        trainCollision = false;
        enableSpawn = true;
        trainCrashed = false;
        levelCleared = false;
        levelFailed = false;
        menuDisabled = false;
    }
};

}  // namespace orvanta
