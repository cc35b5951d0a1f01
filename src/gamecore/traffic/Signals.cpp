/*
 * Turns the markers that a moving train meets into a new `speedToReach`, and leaves the speed
 * itself alone. `obeySignals` first scans the look-ahead for a signal that acts, then lets a
 * passed sign raise the target, then forgets a passed stop sign. A halt for a stop sign stores the
 * old target and the sign's id, from which `releaseFromStop` sets the train going again.
 */
#include "gamecore/traffic/Signals.h"

#include <cmath>

namespace orvanta {

namespace {

using Kind = MarkerListEntry::Kind;

/// The distance in which the train can slow down to that speed.
double brakingDistance(const Train& train, double speed) {
    // At speed 35 with acceleration 50, a full halt takes 1225 / 100 = 12.25 units.
    return (train.speed * train.speed - speed * speed) / (2 * train.accelerate);
}

/// Changes how fast the train wants to go, but not which way, nor that it wants to stand.
void limitTo(Train& train, double speed) {
    if (train.speedToReach != 0) train.speedToReach = std::copysign(speed, train.speedToReach);
}

bool runsTowardsTarget(const Train& train) {
    return (train.speed > 0 && train.speedToReach > 0) ||
           (train.speed < 0 && train.speedToReach < 0);
}

/// Answers whether the signal acts, which hides those beyond it.
bool obey(Train& train, const MarkerListEntry& signal) {
    // In that case the train must brake within 12.25 + 20 = 32.25 units, which the slow level's
    // look-ahead of 35 still covers.
    const bool mustBrakeNow = brakingDistance(train, 0) + haltMargin > signal.distance;
    switch (signal.kind) {
        case Kind::turnBack:
            // Once the target is reversed, it differs in sign from the speed while the train
            // brakes, so the same end cannot flip it back.
            if (!mustBrakeNow || !runsTowardsTarget(train)) return false;
            train.speedToReach = -train.speedToReach;
            break;
        case Kind::closed:
            if (!mustBrakeNow) return false;
            train.speedToReach = 0;
            break;
        case Kind::setSpd:
            if (signal.setSpd >= std::abs(train.speed)) return false;
            if (brakingDistance(train, signal.setSpd) <= signal.distance) return false;
            limitTo(train, signal.setSpd);
            break;
        case Kind::stop:
            // `lastStopID` lets a released train start off although the sign is still ahead of it.
            if (!mustBrakeNow || train.speedToReach == 0 || train.lastStopID == signal.id)
                return false;
            train.stop = true;
            // Must be saved before the target is cleared.
            train.lastSpeedToReach = train.speedToReach;
            train.speedToReach = 0;
            train.stopSignID = signal.id;
            train.lastStopID = signal.id;
            break;
    }
    return true;
}

bool lookAhead(Train& train, const FollowTrackResult& ahead) {
    for (const MarkerListEntry& signal : ahead.markerList) {
        // Turning back or slowing down ends the scan too, but does not count as a halt.
        if (obey(train, signal)) return signal.kind == Kind::stop || signal.kind == Kind::closed;
    }
    return false;
}

void speedUpPastSign(Train& train, const FollowTrackResult& passed) {
    if (passed.markerList.empty()) return;
    const double limit = passed.markerList.back().setSpd;
    const double speed = std::abs(train.speed);
    // A braking train has a target below its speed and is left alone, so this cannot undo a halt
    // or a limit that `lookAhead` set in the same step.
    if (limit > speed && speed <= std::abs(train.speedToReach)) limitTo(train, limit);
}

void forgetPassedStop(Train& train, const FollowTrackResult& passed) {
    if (!passed.markerList.empty() && train.lastStopID == passed.markerList.back().id) {
        train.lastStopID.reset();
    }
}

}  // namespace

bool obeySignals(Train& train, const SignalWalks& walks) {
    const bool halts = lookAhead(train, walks.forwardTrack);
    speedUpPastSign(train, walks.forwardBogieFirst);
    forgetPassedStop(train, walks.forwardBogieNext);
    return halts;
}

bool releaseFromStop(Train& train, const TrackNetwork& network) {
    if (!train.stop || train.crashed || !train.stopSignID) return false;
    // A speed of 0 means that the sign still shows stop.
    if (network.trackPoints[*train.stopSignID].setSpd == 0) return false;
    train.stop = false;
    train.speedToReach = train.lastSpeedToReach;
    return true;
}

}  // namespace orvanta
