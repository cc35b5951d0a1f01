/*
 * Derives a run's speeds, accelerations and look-ahead, and its bonus and label, from a table with
 * one row for each speed level.
 */
#include "gamecore/traffic/RunSpeed.h"

#include <array>

namespace orvanta {

namespace {

struct SpeedRow {
    std::string_view name;
    double trainSpeed;
    int bonus;
};

// The rows must keep the order of `SpeedLevel`, as they are found by position.
constexpr std::array<SpeedRow, 4> speedTable{{
    {"slow", 35, 0},
    {"normal", 45, 100},
    {"speedy", 60, 500},
    {"express", 75, 1000},
}};

const SpeedRow& rowOf(SpeedLevel level) {
    // Levels count from 1 and rows from 0; `at` throws for a value outside the table.
    return speedTable.at(static_cast<std::size_t>(level) - 1);
}

}  // namespace

RunSpeed calcTrainSpeed(SpeedLevel level) {
    // Everything grows with the speed, so starting and braking take the same time at any level.
    constexpr RunSpeed slow;
    const double speed = rowOf(level).trainSpeed;
    // For speedy, 60 / 35 raises the acceleration to about 85.7, and 60 / 85.7 is the same 0.7
    // seconds as 35 / 50.
    const double factor = speed / slow.trainSpeed;
    return {.trainSpeed = speed,
            .trainHalfSpeed = speed / 2,
            .trainAccelerate = slow.trainAccelerate * factor,
            .trainCrashAccelerate = slow.trainCrashAccelerate * factor,
            .forwardTrackLen = slow.forwardTrackLen * factor};
}

int calcLevelTrainSpeedBonus(SpeedLevel level) {
    return rowOf(level).bonus;
}

std::string_view getTrainSpeedText(SpeedLevel level) {
    return rowOf(level).name;
}

}  // namespace orvanta
