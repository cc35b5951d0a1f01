/*
 * Moves one train by one step along the track. `moveTrain` brings the speed nearer to its target,
 * drops a carriage that has run off, lets the signals set the target for the next step and then
 * lays the carriages anew. For backing, the bogies are turned round, so that walks go in the
 * direction of travel with a positive distance. The switch points met on the way are kept in the
 * train, where they bar those switches from being thrown under it.
 */
#include "gamecore/traffic/TrainMotion.h"

#include <algorithm>
#include <cmath>

#include "gamecore/traffic/Signals.h"

namespace orvanta {

namespace {

/// A carriage's two bogies, both facing the direction of travel.
struct Travelling {
    Bogie leading;
    Bogie trailing;
};

Travelling travelling(const Carriage& carriage, bool forward) {
    if (forward) return {carriage.bogie1, carriage.bogie2};
    // When backing, the rear bogie leads. Reversing swaps its points and their distances, so that
    // a walk leads away from the engine's end.
    return {carriage.bogie2.reversed(), carriage.bogie1.reversed()};
}

FollowTrackResult walk(const TrackNetwork& network, const Bogie& from, double distance) {
    return network.followTrack(from.p1, from.p2, from.pOffs, distance);
}

void approachTargetSpeed(Train& train, double dt) {
    const double change = train.accelerate * dt;
    // The clamp makes the speed land exactly on the target, which the test for 0 in `moveTrain`
    // relies on. With a change of 5, a speed of 3 falls to 0 and not to -2.
    train.speed = train.speedToReach > train.speed
                      ? std::min(train.speed + change, train.speedToReach)
                      : std::max(train.speed - change, train.speedToReach);
}

void dropOverflowedCarriage(std::vector<Carriage>& carriages) {
    // The flag dates from an earlier step, so the carriage has stood at its last place until now.
    // At most one carriage goes in a step, and the list must not be empty here.
    if (carriages.front().overflow) {
        carriages.erase(carriages.begin());
    } else if (carriages.back().overflow) {
        carriages.pop_back();
    }
}

SignalWalks getMovedCarriages(const Train& train, const TrackNetwork& network, double step,
                              double lookAhead) {
    const bool forward = train.speed > 0;
    const Travelling front =
        travelling(forward ? train.carriages.front() : train.carriages.back(), forward);
    return {.forwardBogieFirst = walk(network, front.leading, step),
            .forwardBogieNext = walk(network, front.trailing, step),
            .forwardTrack = walk(network, front.leading, lookAhead)};
}

/// Lays the whole train anew from its hindmost bogie, so that the spacing cannot drift.
void updateCarriagePositions(Train& train, const TrackNetwork& network, double step) {
    const bool forward = train.speed > 0;
    const std::size_t count = train.carriages.size();
    // A copy, because its carriage is placed anew in the first turn of the loop while later walks
    // still start from the old place.
    const Bogie anchor =
        travelling(forward ? train.carriages.back() : train.carriages.front(), forward).trailing;
    const auto lay = [&](double distance) {
        const FollowTrackResult result = walk(network, anchor, distance);
        if (result.switchIdx) train.switchIndices.push_back(*result.switchIdx);
        return bogieAt(result);
    };

    train.switchIndices.clear();
    double offset = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Carriage& carriage = train.carriages[forward ? count - 1 - i : i];
        // Beyond the step, the hindmost carriage has its bogies at 0 and 21.7, the next one at
        // 28.7 and 50.4.
        const std::optional<Bogie> trailing = lay(step + offset);
        const std::optional<Bogie> leading = lay(step + offset + carBogieDist);
        offset += carPitch;
        if (!trailing || !leading) {
            carriage.overflow = true;
        } else if (forward) {
            carriage.place(*leading, *trailing);
        } else {
            // When backing, the trailing bogie is the one at the engine's end, so it becomes
            // `bogie1`, turned to face the engine's way again.
            carriage.place(trailing->reversed(), leading->reversed());
        }
    }
    train.measure();
}

/// A wreck shakes the harder the slower it gets.
double swayOf(const Train& train, const RunSpeed& run) {
    constexpr double wreckSway = 4;
    const double pace = train.speed / run.trainSpeed;
    // A wreck at half speed gets 4 * (1 - 0.5) = 2, and nears 4 as it comes to rest.
    return train.crashed ? wreckSway * (1 - pace) : pace;
}

}  // namespace

std::optional<Bogie> bogieAt(const FollowTrackResult& walk) {
    // No point means that the track ended before the distance was used up.
    if (!walk.dPoint) return std::nullopt;
    return Bogie{walk.dFirst, walk.dNext, walk.dOffs, walk.dRevOffs, *walk.dPoint};
}

std::optional<TrafficEvent::Kind> moveTrain(Train& train, const TrackNetwork& network,
                                            const RunSpeed& run, double dt) {
    using Kind = TrafficEvent::Kind;

    approachTargetSpeed(train, dt);
    if (train.speed == 0) {
        // A release changes the target but not the speed, so the train rolls from the next step
        // on. `switchIndices` is left as it was, so a standing train still holds its switches.
        return releaseFromStop(train, network) ? std::optional(Kind::horn) : std::nullopt;
    }

    dropOverflowedCarriage(train.carriages);
    if (train.carriages.empty()) {
        train.leftTheLevel = true;
        return Kind::ledOff;
    }

    const double step = std::abs(train.speed * dt);
    train.totalDistance += step;
    train.sway = swayOf(train, run);
    // The walks start from the bogies' places before this step, so they must come before
    // `updateCarriagePositions`. A wreck no longer heeds signals.
    const bool halts = !train.crashed && obeySignals(train, getMovedCarriages(train, network, step,
                                                                              run.forwardTrackLen));
    updateCarriagePositions(train, network, step);
    return halts ? std::optional(Kind::stop) : std::nullopt;
}

}  // namespace orvanta
