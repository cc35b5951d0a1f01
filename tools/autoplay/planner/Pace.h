#pragma once

#include <cmath>

#include "gamecore/GameArea.h"
#include "gamecore/traffic/RunSpeed.h"
#include "gamecore/traffic/Signals.h"

namespace orvanta::autoplay {

/// The player looks at the map, and may click, once in each of these.
inline constexpr int beatMilliseconds = 100;
inline constexpr double beatSeconds = beatMilliseconds / 1000.0;
inline constexpr int beatsBetweenClicks = 3;
inline constexpr double stepSeconds = 1.0 / physicsFrameRate;

/// The first beat at or after a time, and the last one at or before it.
inline int beatFrom(double time) {
    return static_cast<int>(std::ceil(time / beatSeconds - 1e-6));
}
inline int beatUntil(double time) {
    return static_cast<int>(std::floor(time / beatSeconds + 1e-6));
}

/// The motion of a train in closed form, true to within a fixed step.
struct Pace {
    explicit Pace(const RunSpeed& run)
        : speed(run.trainSpeed),
          acceleration(run.trainAccelerate),
          brakingDistance(rampDistance(speed)),
          haltGap(haltMargin - speed * stepSeconds) {}

    /// The distance between rest and that speed, either way.
    [[nodiscard]] double rampDistance(double reached) const {
        return reached * reached / (2 * acceleration);
    }

    /// The time that a train takes for a distance from rest.
    [[nodiscard]] double timeFromRest(double distance) const {
        if (distance < brakingDistance) return std::sqrt(2 * std::fmax(distance, 0) / acceleration);
        return (distance + brakingDistance) / speed;
    }

    /// The time that braking has cost a train by the time it is that far from its halt.
    [[nodiscard]] double brakingLoss(double remaining) const {
        if (remaining >= brakingDistance) return 0;
        return (brakingDistance + remaining) / speed - timeFromRest(remaining);
    }

    double speed;
    double acceleration;
    double brakingDistance;
    /// From a halted train's lead bogie to its square or its turn-back end.
    double haltGap;
};

}  // namespace orvanta::autoplay
