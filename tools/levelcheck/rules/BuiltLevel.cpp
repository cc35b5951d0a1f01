/*
 * Builds a layout's network, applies its markers and spreads out from each spawn or start point to
 * find the live track. A copy then gets every switch reversed. sideTaken reads whichever of the
 * two has the wanted setting, so neither changes after construction.
 */
#include "levelcheck/rules/BuiltLevel.h"

#include "trackmodel/TrackMarkers.h"

namespace orvanta::levelcheck {

BuiltLevel::BuiltLevel(const LevelLayout& layout, const BlockData& prototypes)
    : markers_(layout.markers) {
    network_.buildTrack(layout.blocks, prototypes);
    for (const MarkedPoint& marked : applyMarkers(network_, markers_, {})) {
        markerIndices_[marked.point] = marked.marker;
        const TrackPoint& entry = point(marked.point);
        if (entry.spawn || entry.start) {
            entries_.push_back({marked.point, entry.entryNeighbour()});
            markLive(marked.point);
        }
    }
    // Copied only after applyMarkers, so that both networks carry the same markers.
    thrown_ = network_;
    for (TrackPoint& each : thrown_.trackPoints) each.turnSwitch = !each.turnSwitch;
}

const LevelMarker* BuiltLevel::markerOf(int point) const {
    const auto found = markerIndices_.find(point);
    return found != markerIndices_.end() ? &markers_[found->second] : nullptr;
}

std::optional<int> BuiltLevel::sideTaken(Leg leg, bool turnSwitch) const {
    const TrackNetwork& network = point(leg.to).turnSwitch == turnSwitch ? network_ : thrown_;
    return network.getSwitchSide(leg.to, leg.from);
}

void BuiltLevel::markLive(int entry) {
    std::vector<int> open{entry};
    while (!open.empty()) {
        const int index = open.back();
        open.pop_back();
        // A point seen before is skipped, which ends the walk on circuits.
        if (!live_.insert(index).second) continue;
        open.insert(open.end(), point(index).indices.begin(), point(index).indices.end());
    }
}

}  // namespace orvanta::levelcheck
