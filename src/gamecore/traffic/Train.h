#pragma once

#include <optional>
#include <vector>

#include "gamecore/traffic/Carriage.h"

namespace orvanta {

/// Speeds are in map units a second, and negative while the train backs.
struct Train {
    /// From the front backwards. The engine comes first until it has left the map.
    std::vector<Carriage> carriages;
    /// The switch points under the train after its last moving step.
    std::vector<int> switchIndices;
    /// The box around the boxes of all its carriages.
    Rect hit;

    double startSpeed = 0;
    double speed = 0;
    double speedToReach = 0;
    double accelerate = 0;
    double totalDistance = 0;

    /// Halted, or halting, for a stop sign.
    bool stop = false;
    /// The target that it takes up again when that sign lets it go.
    double lastSpeedToReach = 0;
    /// That sign's track point, which lets the train go when it shows a speed again, even if the
    /// train came to rest beyond it.
    std::optional<int> stopSignID;
    /// The stop sign last halted for, which cannot halt the train again until it has been passed.
    std::optional<int> lastStopID;

    bool crashed = false;
    /// Every carriage has run off the map. The record waits to be used again.
    bool leftTheLevel = false;

    /// How hard the carriages rocked in the last moving step; 1 at full speed.
    double sway = 0;
    /// Fixed steps until the next puff of smoke.
    double nextParticle = 0;

    [[nodiscard]] bool moving() const { return !leftTheLevel && speed != 0; }

    void startTrain(bool atOnce = false) { aimFor(startSpeed, atOnce); }
    void stopTrain(bool atOnce = false) { aimFor(0, atOnce); }

    /// Brings `hit` up to date with the carriages, of which there must be one.
    void measure() {
        hit = carriages.front().hit;
        for (const Carriage& carriage : carriages) hit = hit.united(carriage.hit);
    }

private:
    void aimFor(double target, bool atOnce) {
        speedToReach = target;
        if (atOnce) speed = target;
    }
};

constexpr double getTrainLong(int cars) {
    return cars * carPitch - carGap;
}

}  // namespace orvanta
