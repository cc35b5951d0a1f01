/*
 * Counts for each spawn point how far a train at full speed would have run since the last release,
 * and adds a train once that covers the drawn gap. Train length and gap are kept in the
 * `SpawnPoint` between calls, so that waiting does not draw them again. A release writes a fresh
 * record, which makes the next call draw anew.
 */
#include "gamecore/traffic/Spawner.h"

#include <algorithm>

namespace orvanta {

namespace {

using SpawnPoint = Spawner::SpawnPoint;

int drawBetween(int least, int most, Random& random) {
    // Both ends can come up: 0 to 4 asks for `below(5)`. If `most` is less than `least`, the
    // result is `least`.
    return least + random.below(std::max(most, least) - least + 1);
}

int getNumCarriagesForSpawn(SpawnPoint& spawn, const TrackPoint& point, Random& random) {
    if (spawn.numCarriagesForSpawn == 0) {
        const bool ranged = point.spawnMinLen != 0 && point.spawnMaxLen != 0;
        spawn.numCarriagesForSpawn = ranged
                                         ? drawBetween(point.spawnMinLen, point.spawnMaxLen, random)
                                         : std::max(point.startLen, 1);
    }
    return spawn.numCarriagesForSpawn;
}

int drawGap(const SpawnPoint& spawn, const TrackPoint& point, Random& random) {
    if (spawn.firstSpawn) return drawBetween(0, Spawner::longestFirstGap, random);
    if (point.spawnMinDist == 0 || point.spawnMaxDist == 0) return 1;
    // The gap is at least 1, because 0 would count as not yet drawn.
    return drawBetween(std::max(point.spawnMinDist, 1), point.spawnMaxDist, random);
}

double getNextSpawnDistance(SpawnPoint& spawn, const TrackPoint& point, double trainLong,
                            Random& random) {
    if (spawn.nextSpawnDistance == 0) spawn.nextSpawnDistance = drawGap(spawn, point, random);
    // A new train is laid with its tail near the spawn point, so its own length is added to keep
    // the gap free ahead of it. Two car lengths before a train of three cars make 57.4 + 86.1 =
    // 143.5 units.
    return spawn.nextSpawnDistance * carLength + (spawn.firstSpawn ? 0 : trainLong);
}

}  // namespace

void Spawner::resetSpawns(const TrackNetwork& network) {
    points_.clear();
    for (std::size_t i = 0; i < network.trackPoints.size(); ++i) {
        if (network.trackPoints[i].spawn) points_.push_back({.index = static_cast<int>(i)});
    }
}

int Spawner::spawnTrain(Traffic& traffic, const TrackNetwork& network, Random& random, double dt) {
    int released = 0;
    for (SpawnPoint& spawn : points_) {
        const TrackPoint& point = network.trackPoints[spawn.index];
        spawn.trainDistanceFromThis += traffic.speed().trainSpeed * dt;
        const int cars = getNumCarriagesForSpawn(spawn, point, random);
        const double due = getNextSpawnDistance(spawn, point, getTrainLong(cars), random);
        if (spawn.trainDistanceFromThis < due) continue;

        // A train that does not fit is tried again after the same distance.
        if (Traffic::admits(point, cars)) spawn.trainDistanceFromThis = 0;
        if (Train* train = traffic.AddTrain(network, spawn.index, cars, random)) {
            // It starts at once, since the distance count takes it to run at full speed from its
            // release.
            train->startTrain(true);
            spawn = {.index = spawn.index, .firstSpawn = false};
            ++released;
        }
    }
    return released;
}

}  // namespace orvanta
