#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "catalogue/LevelMarker.h"
#include "trackmodel/TrackNetwork.h"

namespace orvanta {

/// Which marker serves which track point.
struct MarkedPoint {
    int point = 0;
    std::size_t marker = 0;
};

/// The limits that speed squares set to "norm" and "half" stand for.
struct SpeedLimits {
    double norm = 0;
    double half = 0;
};

/// The two neighbours of a switch point that a train from the trunk chooses between.
struct BranchPair {
    int first = 0;
    int second = 0;
};

/// Clears the settings of every connect point and copies them anew from the marker that lies on
/// it. Answers the points that have a marker, in the order of `connectPoints`.
std::vector<MarkedPoint> applyMarkers(TrackNetwork& network, std::span<const LevelMarker> markers,
                                      SpeedLimits limits);

/// The settings that one marker gives its point.
[[nodiscard]] PointSettings settingsOf(const LevelMarker& marker, SpeedLimits limits);

/// The first two neighbours of a switch point that leave it in the same direction.
[[nodiscard]] std::optional<BranchPair> branchPair(const TrackNetwork& network, int switchPoint);

/// The branch that a switch is set to, which its arrow shows. None, and a log line, for a switch
/// without a branch pair.
[[nodiscard]] std::optional<int> chosenBranch(const TrackNetwork& network, int switchPoint);

/// The rotation of any sign at a point: an upright sign then points away from the first neighbour.
[[nodiscard]] int signRotation(const TrackNetwork& network, int point);

}  // namespace orvanta
