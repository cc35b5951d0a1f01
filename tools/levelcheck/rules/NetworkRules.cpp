/*
 * Checks the connect points of a built network: how ends meet, which markers lie on them and
 * whether switches work. checkNetwork first compares the points in pairs and matches them with the
 * markers, then takes each point by itself and picks the checks that suit its kind. The checks
 * append to one shared list and none stops another, so one point can give several breaches.
 */
#include "levelcheck/rules/NetworkRules.h"

#include <algorithm>

#include "catalogue/layout/Piece.h"
#include "com/lib/GMath.h"
#include "trackmodel/TrackGeometry.h"
#include "trackmodel/TrackMarkers.h"

namespace orvanta::levelcheck {
namespace {

/// The direction in which a train would run off a dead end.
Vec2 outward(const BuiltLevel& level, int deadEnd) {
    // Callers test for a dead end first, as the neighbour is read here without a check.
    return level.position(deadEnd) - level.position(level.point(deadEnd).indices[0]);
}

bool sameDirection(Vec2 a, Vec2 b) {
    return areAligned(GMath::getVecAngle(a), GMath::getVecAngle(b));
}

/// Two dead ends that face each other across no more than one step of the grid.
bool isGap(const BuiltLevel& level, int a, int b) {
    if (!level.point(a).isDeadEnd() || !level.point(b).isDeadEnd()) return false;
    const Vec2 gap = level.position(b) - level.position(a);
    // A diagonal step of about 1.41 units still counts as a gap, and two steps do not. The second
    // end has to point back across the gap, hence the minus sign.
    return gap.length() < 1.5 * levels::gridUnit && sameDirection(outward(level, a), gap) &&
           sameDirection(outward(level, b), -gap);
}

// Ends that do not touch are a problem only as a gap. Ends that touch but are still two points
// pass as a crossing, unless live track stops there or a marker lies on either. A dead end of
// decoration is left to checkDecorationEnd.
std::optional<std::string> joinProblem(const BuiltLevel& level, int a, int b) {
    const bool live = level.isLive(a) && level.isLive(b);
    if (!endsTouch(level.position(a), level.position(b))) {
        if (isGap(level, a, b)) return "two ends just miss each other";
    } else if (live && (level.point(a).isDeadEnd() || level.point(b).isDeadEnd())) {
        return "a line ends on another at too wide an angle to join it";
    } else if (level.markerOf(a) != nullptr || level.markerOf(b) != nullptr) {
        return "a marker lies on a crossing";
    }
    return std::nullopt;
}

void checkJoins(const BuiltLevel& level, Breaches& breaches) {
    const std::vector<int>& ends = level.network().connectPoints;
    for (auto a = ends.begin(); a != ends.end(); ++a) {
        // Starting after a takes each pair once and no point with itself.
        for (auto b = a + 1; b != ends.end(); ++b) {
            if (const auto problem = joinProblem(level, *a, *b)) {
                breaches.push_back({Rule::joins, level.position(*a), *problem});
            }
        }
    }
}

// Both loops are needed: two markers on one point each find exactly one point in the first, so
// only the second reports them.
void checkMarkersOnPoints(const BuiltLevel& level, Breaches& breaches) {
    const std::vector<int>& points = level.network().connectPoints;
    for (const LevelMarker& marker : level.markers()) {
        const auto count = std::count_if(points.begin(), points.end(), [&](int point) {
            return liesOn(marker.position(), level.position(point));
        });
        if (count != 1) {
            breaches.push_back({Rule::markersOnPoints, marker.position(),
                                "the marker lies on " + std::to_string(count) + " connect points"});
        }
    }
    for (const int point : points) {
        const auto count = std::count_if(
            level.markers().begin(), level.markers().end(), [&](const LevelMarker& marker) {
                return liesOn(marker.position(), level.position(point));
            });
        if (count > 1) {
            breaches.push_back({Rule::markersOnPoints, level.position(point),
                                "the point has " + std::to_string(count) + " markers"});
        }
    }
}

// Counts the kinds that are present and holds each against the point. A spawn point with a
// turn-back end gives -1 + 2 = 1 and passes. One that is a start point as well gives -1 + 3 = 2
// and is refused, as is a marker of no kind, which gives 0.
void checkMarkerKind(const LevelMarker& marker, const TrackPoint& point, Breaches& breaches) {
    struct Kind {
        bool present;
        bool fits;
        const char* demand;
    };
    const bool entry = marker.spawn || marker.start;
    const bool end = marker.turnBack || marker.closed;
    int kinds = 0;
    // An entry may be a turn-back or closed end as well, so that pair counts as one kind.
    if (entry && end) --kinds;
    for (const Kind& kind : {
             Kind{marker.spawn, !point.isSwitch(), "a spawn point cannot lie on a switch"},
             Kind{marker.start, !point.isSwitch(), "a start point cannot lie on a switch"},
             Kind{marker.turnBack, point.isDeadEnd(), "a turn-back end needs a dead end"},
             Kind{marker.closed, point.isDeadEnd(), "a closed end needs a dead end"},
             Kind{marker.spd.has_value(), point.isPlain(), "a speed square needs plain track"},
             Kind{marker.isSwitch, point.isSwitch(), "a switch marker needs a switch point"},
         }) {
        if (!kind.present) continue;
        ++kinds;
        if (!kind.fits) breaches.push_back({Rule::markerKinds, marker.position(), kind.demand});
    }
    if (kinds != 1) {
        breaches.push_back({Rule::markerKinds, marker.position(), "a marker must be of one kind"});
    }
}

/// Whether trains and the arrow agree that the switch has these branches, and the trunk besides.
bool behavesAsSwitch(const BuiltLevel& level, int index, BranchPair pair) {
    const auto& neighbours = level.point(index).indices;
    const int* trunk = std::find_if(neighbours.begin(), neighbours.end(), [&](int neighbour) {
        return neighbour != pair.first && neighbour != pair.second;
    });
    if (trunk == neighbours.end()) return false;
    // From the trunk the setting picks the branch, the first when set and the second when unset.
    // From a branch both settings must lead to the trunk. An empty side equals no point, so it
    // fails the test.
    const auto leads = [&](int from, int whenSet, int whenUnset) {
        return level.sideTaken({from, index}, true) == whenSet &&
               level.sideTaken({from, index}, false) == whenUnset;
    };
    return leads(*trunk, pair.first, pair.second) && leads(pair.first, *trunk, *trunk) &&
           leads(pair.second, *trunk, *trunk);
}

void checkSwitch(const BuiltLevel& level, int index, Breaches& breaches) {
    const Vec2 position = level.position(index);
    const LevelMarker* marker = level.markerOf(index);
    if (marker == nullptr || !marker->isSwitch) {
        breaches.push_back({Rule::markerKinds, position, "the switch has no switch marker"});
    } else if (marker->position() != position) {
        breaches.push_back({Rule::switchPosition, marker->position(),
                            "the switch point misses its marker, if only by a rounding error"});
    }
    const auto pair = branchPair(level.network(), index);
    if (!pair || !behavesAsSwitch(level, index, *pair)) {
        breaches.push_back(
            {Rule::switchGeometry, position,
             "the switch needs one trunk, with two branches within 20 degrees ahead"});
    }
}

// Projects the point onto the segment and clamps the result to its ends. For (13, 4) and a segment
// from (0, 0) to (10, 0), t is 130 / 100 = 1.3 and becomes 1, so the nearest place is (10, 0) and
// the distance 5. The ends must differ, since the squared length is the divisor.
double distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 segment = to - from;
    const double t = GMath::dot(point - from, segment) / GMath::dot(segment, segment);
    return distance(point, GMath::lerpVec(from, to, std::clamp(t, 0.0, 1.0)));
}

// A segment comes up from both of its ends, once in each direction, so a dead end that runs along
// it either way is found. One that meets it at a clear angle is not.
bool runsIntoLiveTrack(const BuiltLevel& level, int deadEnd) {
    const int count = static_cast<int>(level.network().trackPoints.size());
    for (int from = 0; from < count; ++from) {
        if (!level.isLive(from)) continue;
        for (const int to : level.point(from).indices) {
            const Vec2 a = level.position(from);
            const Vec2 b = level.position(to);
            if (distanceToSegment(level.position(deadEnd), a, b) <= 1 &&
                sameDirection(outward(level, deadEnd), b - a)) {
                return true;
            }
        }
    }
    return false;
}

void checkDecorationEnd(const BuiltLevel& level, int index, Breaches& breaches) {
    if (level.markerOf(index) != nullptr) {
        breaches.push_back(
            {Rule::decoration, level.position(index), "an end that no train reaches has a marker"});
    }
    if (runsIntoLiveTrack(level, index)) {
        breaches.push_back({Rule::decoration, level.position(index),
                            "decoration touches live track as if it joined it"});
    }
}

}  // namespace

void checkNetwork(const BuiltLevel& level, Breaches& breaches) {
    checkJoins(level, breaches);
    checkMarkersOnPoints(level, breaches);
    // The inner points of a block always have two neighbours and never a marker.
    for (const int index : level.network().connectPoints) {
        const TrackPoint& point = level.point(index);
        if (point.indices.size() > 3) {
            breaches.push_back({Rule::neighbours, point.position(),
                                std::to_string(point.indices.size()) + " tracks meet here"});
        }
        // markerOf gives one marker at most, so a second on the same point is reported only by
        // checkMarkersOnPoints.
        if (const LevelMarker* marker = level.markerOf(index))
            checkMarkerKind(*marker, point, breaches);
        if (point.isSwitch()) checkSwitch(level, index, breaches);
        if (point.isDeadEnd() && !level.isLive(index)) checkDecorationEnd(level, index, breaches);
    }
}

}  // namespace orvanta::levelcheck
