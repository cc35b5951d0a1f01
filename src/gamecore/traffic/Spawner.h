#pragma once

#include <vector>

#include "gamecore/traffic/Traffic.h"

namespace orvanta {

/// Releases trains at the spawn points after random gaps. It never looks at the track: it takes it
/// that the train before has kept its full speed. A plain value, like `Traffic`.
class Spawner {
public:
    /// Seconds of game time between two calls of `spawnTrain`.
    static constexpr double period = 0.25;
    /// In car lengths, before a spawn point's first train.
    static constexpr int longestFirstGap = 4;

    struct SpawnPoint {
        int index = 0;
        bool firstSpawn = true;
        /// How far a train at full speed has run since the last release.
        double trainDistanceFromThis = 0;
        /// The next gap in car lengths, and the next train's cars; 0 until they are drawn.
        int nextSpawnDistance = 0;
        int numCarriagesForSpawn = 0;
    };

    void resetSpawns(const TrackNetwork& network);
    /// Lets `dt` seconds pass at every spawn point, and answers how many trains that released.
    int spawnTrain(Traffic& traffic, const TrackNetwork& network, Random& random, double dt);

    [[nodiscard]] const std::vector<SpawnPoint>& points() const { return points_; }

private:
    std::vector<SpawnPoint> points_;
};

}  // namespace orvanta
