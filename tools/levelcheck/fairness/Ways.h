#pragma once

#include <vector>

#include "autoplay/planner/Atlas.h"
#include "levelcheck/rules/BuiltLevel.h"

namespace orvanta::levelcheck {

/// Where a way runs into reach of another, or of itself.
struct Meeting {
    /// The place at which trains can first touch, and the one at which the centre lines do. None
    /// for lines that only come close.
    double from = 0;
    std::optional<double> joint;
};

/// One of the courses that the trains of an entry can take.
struct Way {
    const TrackPoint* entry = nullptr;
    const autoplay::Course* course = nullptr;
    std::vector<Meeting> meetings;
};

/// They point into the atlas.
[[nodiscard]] std::vector<Way> findWays(const BuiltLevel& level, autoplay::Atlas& atlas);

}  // namespace orvanta::levelcheck
