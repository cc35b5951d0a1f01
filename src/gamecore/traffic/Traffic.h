#pragma once

#include <span>
#include <vector>

#include "gamecore/traffic/RunSpeed.h"
#include "gamecore/traffic/TrafficEvent.h"
#include "gamecore/traffic/Train.h"
#include "runtime/math/Random.h"
#include "trackmodel/TrackNetwork.h"

namespace orvanta {

/// The trains of a run. A plain value: a copy of it can be stepped over a copy of the network to
/// see what is going to happen.
class Traffic {
public:
    /// Begins a run at that speed: only the trains of the start points stand on the track.
    /// `random` picks the look of the wagons, and nothing else.
    void resetTrains(const TrackNetwork& network, const RunSpeed& speed, Random& random);
    void removeTrains() { trains.clear(); }
    void startTrains();
    void stopTrains();

    /// Whether a train may be placed at the point; see `AddTrain`.
    [[nodiscard]] static bool admits(const TrackPoint& point, int spawnCars);
    /// Places a standing train of `spawnCars` at a spawn point or, with 0, a start point's own
    /// train. Null, and a log line, when the point does not admit it or it does not fit.
    Train* AddTrain(const TrackNetwork& network, int point, int spawnCars, Random& random);

    /// One fixed step: moves every train, then looks for collisions. Answers what happened, in its
    /// order; the answer lasts until the next step.
    std::span<const TrafficEvent> moveTrains(const TrackNetwork& network, double dt);

    [[nodiscard]] const RunSpeed& speed() const { return speed_; }

    std::vector<Train> trains;

private:
    Train& freeRecord();
    void trainHitTest();
    void collideCarriage(std::size_t train, std::size_t carriage, std::size_t otherTrain);
    void trainCrashed(std::size_t train, Vec2 point);

    RunSpeed speed_;
    std::vector<TrafficEvent> events_;
    int lastCarriageId_ = 0;
};

}  // namespace orvanta
