/*
 * Holds the trains of a run, places them on the track and moves them in fixed steps. A step first
 * calls `moveTrain` for the trains still on the level, then tests carriages against one another,
 * and both stages add to `events_`. Events name a train by its index, so the record of a train
 * that has left stays in `trains` until `freeRecord` hands it out again. `resetTrains` sets the
 * speeds that later trains and wrecks take from `speed_`.
 */
#include "gamecore/traffic/Traffic.h"

#include <algorithm>
#include <array>
#include <utility>

#include "gamecore/traffic/Entry.h"
#include "gamecore/traffic/HitTests.h"
#include "gamecore/traffic/TrainMotion.h"

namespace orvanta {

namespace {

/// A train can run into its own tail on a loop, but only with carriages this far apart.
constexpr std::size_t selfCollisionSpan = 5;

constexpr std::array wagonKinds{CarriageKind::wagon1, CarriageKind::wagon2, CarriageKind::wagon3};

/// Empty when the track ends too soon.
std::vector<Carriage> layCarriages(const TrackNetwork& network, int index, int cars) {
    const TrackPoint& point = network.trackPoints[index];
    // For two cars from an open end the lead bogie lies at 57.4 - 3.5 + 28.7 = 82.6 and the last
    // one at 32.2, which puts the tail at 28.7.
    const double engineDistance = entryToLeadBogie(point, cars);
    const auto bogieAfter = [&](double distance) {
        return bogieAt(network.followTrack(index, point.entryNeighbour(), 0, distance));
    };

    std::vector<Carriage> carriages(cars);
    for (int i = 0; i < cars; ++i) {
        const double distance = engineDistance - i * carPitch;
        const std::optional<Bogie> front = bogieAfter(distance);
        const std::optional<Bogie> rear = bogieAfter(distance - carBogieDist);
        // One missing bogie voids the whole train. `AddTrain` asks for at least one car, so an
        // empty list can only mean this.
        if (!front || !rear) return {};
        carriages[i].place(*front, *rear);
    }
    return carriages;
}

}  // namespace

void Traffic::resetTrains(const TrackNetwork& network, const RunSpeed& speed, Random& random) {
    // Set first, as `AddTrain` reads it.
    speed_ = speed;
    removeTrains();
    for (std::size_t i = 0; i < network.trackPoints.size(); ++i) {
        if (network.trackPoints[i].start) AddTrain(network, static_cast<int>(i), 0, random);
    }
}

void Traffic::startTrains() {
    for (Train& train : trains) train.startTrain();
}

void Traffic::stopTrains() {
    for (Train& train : trains) train.stopTrain();
}

bool Traffic::admits(const TrackPoint& point, int spawnCars) {
    return (point.isDeadEnd() || point.isPlain()) && (spawnCars > 0 ? point.spawn : point.start);
}

Train* Traffic::AddTrain(const TrackNetwork& network, int point, int spawnCars, Random& random) {
    const TrackPoint& entry = network.trackPoints[point];
    if (!admits(entry, spawnCars)) {
        network.log("AddTrain() error!");
        return nullptr;
    }
    const int cars = spawnCars > 0 ? spawnCars : std::max(entry.startLen, 1);
    std::vector<Carriage> carriages = layCarriages(network, point, cars);
    if (carriages.empty()) {
        network.log("AddTrain() overflow!");
        return nullptr;
    }
    for (Carriage& carriage : carriages) {
        // The count runs on through `resetTrains`, so that a new run does not use old ids again.
        carriage.id = ++lastCarriageId_;
        // The engine keeps its default kind and draws no random number.
        if (&carriage != &carriages.front()) {
            carriage.kind = wagonKinds.at(random.below(wagonKinds.size()));
        }
    }

    // This may grow `trains` and move its records, so a `Train` pointer from an earlier call must
    // not be kept across it.
    Train& train = freeRecord();
    // Overwrites the whole record, so no crash, stop sign or `leftTheLevel` of an earlier train
    // stays behind.
    train = {.carriages = std::move(carriages),
             .startSpeed = speed_.trainSpeed,
             .accelerate = speed_.trainAccelerate};
    // A carriage has two bogies and the walk to each reports at most one switch, so the list need
    // not grow while the train moves.
    train.switchIndices.reserve(2 * train.carriages.size());
    train.measure();
    return &train;
}

Train& Traffic::freeRecord() {
    for (Train& train : trains) {
        if (train.leftTheLevel) return train;
    }
    return trains.emplace_back();
}

std::span<const TrafficEvent> Traffic::moveTrains(const TrackNetwork& network, double dt) {
    events_.clear();
    for (std::size_t i = 0; i < trains.size(); ++i) {
        if (trains[i].leftTheLevel) continue;
        if (const auto kind = moveTrain(trains[i], network, speed_, dt)) {
            events_.push_back({.kind = *kind, .train = i});
        }
    }
    // Comes after the moves, so that carriages are compared at their places of the same step.
    trainHitTest();
    return events_;
}

// The order of the pairs decides where a crash is marked. The boxes of whole trains only spare
// tests that could not hit, and two wrecks have nothing more to do to each other.
void Traffic::trainHitTest() {
    for (std::size_t a = 0; a < trains.size(); ++a) {
        const Train& train = trains[a];
        for (std::size_t i = 0; i < train.carriages.size(); ++i) {
            for (std::size_t b = 0; b < trains.size(); ++b) {
                const Train& other = trains[b];
                // A train is also paired with itself, for loops. A train that has left may keep an
                // old box here, but has no carriages to hit.
                if (train.carriages[i].hit.overlaps(other.hit) &&
                    !(train.crashed && other.crashed)) {
                    collideCarriage(a, i, b);
                }
            }
        }
    }
}

void Traffic::collideCarriage(std::size_t train, std::size_t carriage, std::size_t otherTrain) {
    const Carriage& own = trains[train].carriages[carriage];
    const std::vector<Carriage>& others = trains[otherTrain].carriages;
    for (std::size_t j = 0; j < others.size(); ++j) {
        // The indices are unsigned, so the smaller is taken from the larger. Carriages 0 and 4 of
        // one train are skipped, 0 and 5 are tested.
        const std::size_t span = std::max(carriage, j) - std::min(carriage, j);
        if (train == otherTrain && span < selfCollisionSpan) continue;
        if (const auto point = carriageHitTest(own, others[j])) {
            trainCrashed(train, *point);
            // When a train hits its own tail, this second call finds it crashed and does nothing.
            trainCrashed(otherTrain, *point);
        }
    }
}

void Traffic::trainCrashed(std::size_t train, Vec2 point) {
    Train& wreck = trains[train];
    // The first hit counts: later ones neither add an event nor move the crash point.
    if (wreck.crashed) return;
    wreck.crashed = true;
    // The wreck keeps its speed and slides to rest; from 35 at 90 that takes about 0.39 seconds.
    wreck.speedToReach = 0;
    wreck.accelerate = speed_.trainCrashAccelerate;
    events_.push_back({TrafficEvent::Kind::crash, train, point});
}

}  // namespace orvanta
