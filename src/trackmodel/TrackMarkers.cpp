/*
 * Transfers the markers of a level to the track points they lie on, and answers questions about
 * switches and signs from the network. `applyMarkers` resets and refills the settings of every
 * connecting point. `chosenBranch` later reads the `turnSwitch` set there to pick one of the two
 * neighbours that `branchPair` finds.
 */
#include "trackmodel/TrackMarkers.h"

#include "com/lib/GMath.h"
#include "trackmodel/TrackGeometry.h"

namespace orvanta {
namespace {

/// The first marker on a point. A second one is reported.
std::optional<std::size_t> findMarker(const TrackNetwork& network, Vec2 point,
                                      std::span<const LevelMarker> markers) {
    std::optional<std::size_t> found;
    for (std::size_t index = 0; index < markers.size(); ++index) {
        if (!liesOn(markers[index].position(), point)) continue;
        if (found) {
            network.log("More marker at " + positionText(markers[index].position()));
            // One report for a point is enough, so a third marker goes unmentioned.
            break;
        }
        found = index;
    }
    return found;
}

// Zero stands both for no setting and for `SpeedSetting::zero`. `settingsOf` tells them apart by
// setting `stop` only for the latter.
double speedLimit(std::optional<SpeedSetting> setting, SpeedLimits limits) {
    if (setting == SpeedSetting::norm) return limits.norm;
    return setting == SpeedSetting::half ? limits.half : 0;
}

}  // namespace

std::vector<MarkedPoint> applyMarkers(TrackNetwork& network, std::span<const LevelMarker> markers,
                                      SpeedLimits limits) {
    std::vector<MarkedPoint> marked;
    for (const int index : network.connectPoints) {
        TrackPoint& point = network.trackPoints[index];
        // Refers to the settings part of the point alone, so the reset below leaves its position
        // and neighbours untouched. It also clears what an earlier call had set, and a point with
        // no marker or too many neighbours stays at the defaults.
        PointSettings& settings = point;
        settings = {};
        if (point.indices.size() > 3) {
            network.log("Too much connectpnts at " + positionText(point.position()));
        } else if (const auto marker = findMarker(network, point.position(), markers)) {
            settings = settingsOf(markers[*marker], limits);
            // Pairs the index of the track point with the index of its marker in `markers`.
            marked.push_back({index, *marker});
        }
    }
    return marked;
}

PointSettings settingsOf(const LevelMarker& marker, SpeedLimits limits) {
    return {.setSpd = speedLimit(marker.spd, limits),
            .stop = marker.spd == SpeedSetting::zero,
            .turnSwitch = marker.turnSwitch,
            .hideSwitch = marker.hideSwitch,
            .closed = marker.closed,
            .turnBack = marker.turnBack,
            .start = marker.start,
            .startDir = marker.startDir,
            .spawn = marker.spawn,
            .startLen = marker.startLen,
            .spawnMinLen = marker.spawnMinLen,
            .spawnMaxLen = marker.spawnMaxLen,
            .spawnMinDist = marker.spawnMinDist,
            .spawnMaxDist = marker.spawnMaxDist};
}

// Finds the two neighbours that lie in nearly the same direction from the switch; the third is the
// way in. With neighbours at 180, 0 and 10 degrees, the first two pairs fail and the last one
// matches. The pair keeps the order of `indices`, on which the meaning of `turnSwitch` rests.
std::optional<BranchPair> branchPair(const TrackNetwork& network, int switchPoint) {
    const TrackPoint& point = network.trackPoints[switchPoint];
    // Must come before the pairs are built, as they read three neighbours.
    if (!point.isSwitch()) return std::nullopt;

    const auto angleTo = [&](int neighbour) {
        return GMath::getVecAngle(network.position(neighbour) - point.position());
    };
    const auto& neighbours = point.indices;
    for (const BranchPair pair :
         {BranchPair{neighbours[0], neighbours[1]}, BranchPair{neighbours[0], neighbours[2]},
          BranchPair{neighbours[1], neighbours[2]}}) {
        if (areAligned(angleTo(pair.first), angleTo(pair.second))) return pair;
    }
    return std::nullopt;
}

std::optional<int> chosenBranch(const TrackNetwork& network, int switchPoint) {
    if (const auto pair = branchPair(network, switchPoint)) {
        return network.trackPoints[switchPoint].turnSwitch ? pair->first : pair->second;
    }
    // Reached both when no two neighbours are aligned and when the point is no switch.
    network.log("switch angle error");
    return std::nullopt;
}

int signRotation(const TrackNetwork& network, int point) {
    // The point must have at least one neighbour. Which one comes first decides which way the sign
    // faces.
    const int firstNeighbour = network.trackPoints[point].indices[0];
    const Vec2 direction = network.position(point) - network.position(firstNeighbour);
    // A direction of 50 degrees snaps to 45 and gives 135. The sum is not brought back below 360.
    return 90 + snap45Degree(GMath::getVecAngle(direction));
}

}  // namespace orvanta
