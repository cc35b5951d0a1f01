#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "catalogue/LevelRecord.h"
#include "trackmodel/BlockData.h"
#include "trackmodel/TrackNetwork.h"

namespace orvanta::levelcheck {

/// A segment of track in one direction of travel.
struct Leg {
    int from = 0;
    int to = 0;

    friend bool operator==(Leg a, Leg b) = default;
    friend bool operator<(Leg a, Leg b) { return a.from != b.from ? a.from < b.from : a.to < b.to; }
};

/// A layout's network as the game builds it, and what the rules want to know about it.
class BuiltLevel {
public:
    BuiltLevel(const LevelLayout& layout, const BlockData& prototypes);

    [[nodiscard]] const TrackNetwork& network() const { return network_; }
    [[nodiscard]] const std::vector<LevelMarker>& markers() const { return markers_; }
    [[nodiscard]] const TrackPoint& point(int index) const { return network_.trackPoints[index]; }
    [[nodiscard]] Vec2 position(int index) const { return network_.position(index); }
    [[nodiscard]] double length(Leg leg) const {
        return distance(position(leg.from), position(leg.to));
    }

    /// Null for a point without a marker.
    [[nodiscard]] const LevelMarker* markerOf(int point) const;
    /// The first leg of the trains of every spawn point and start point.
    [[nodiscard]] const std::vector<Leg>& entries() const { return entries_; }
    /// Connected to an entry. All other track is decoration.
    [[nodiscard]] bool isLive(int point) const { return live_.contains(point); }

    /// Where a train goes on from the switch that `leg` leads to, were it set that way.
    [[nodiscard]] std::optional<int> sideTaken(Leg leg, bool turnSwitch) const;

private:
    void markLive(int entry);

    std::vector<LevelMarker> markers_;
    TrackNetwork network_;
    TrackNetwork thrown_;  ///< The same, with every switch set the other way.
    std::map<int, std::size_t> markerIndices_;
    std::vector<Leg> entries_;
    std::set<int> live_;
};

}  // namespace orvanta::levelcheck
