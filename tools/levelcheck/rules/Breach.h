#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/math/Vec2.h"

namespace orvanta::levelcheck {

/// The rules that every layout meets, by number.
enum class Rule : std::uint8_t {
    names = 1,        ///< Every placement names a prototype of its type.
    trackPlacement,   ///< Track lies on the grid in quarter turns; mirror signs are 1 or -1.
    markerPlacement,  ///< Markers lie on the grid.
    joins,            ///< Ends that meet either join or make a crossing without a marker.
    neighbours,       ///< No point has more than three.
    markersOnPoints,  ///< Every marker has one connect point, and that to itself.
    markerKinds,      ///< A marker is of one kind and on the kind of point it needs.
    switchGeometry,   ///< A switch has one trunk and two branches, and its arrow finds them.
    switchPosition,   ///< A switch marker lies exactly on its point, or no train could lock it.
    entryLength,      ///< The longest train of an entry fits before the first dead end.
    waysOut,          ///< A spawned train can always still leave.
    speedSquares,     ///< A square allows its own setting and another.
    decoration,       ///< Track that no train reaches keeps apart and has no end signs.
    startTrains,      ///< They stand clear of each other, and run one way round a circuit.

    // Fair play.
    unseenEnds,      ///< Trains never appear or vanish in view.
    meetingsInView,  ///< Lines cross and merge only in plain view.
    linesApart,      ///< Trains on lines that do neither cannot touch.
    halts,           ///< A square stops a train seen in time, clear of a meeting that lies ahead.
    clearControls,   ///< A control is wholly in view, and clear of everything else.
    bareTrack,       ///< Only tunnels, covers, overpasses and stars lie over track in use.
    herds,           ///< They graze on open ground, most of them by the track.
};

struct Breach {
    Rule rule = Rule::names;
    Vec2 position;
    std::string problem;
};

using Breaches = std::vector<Breach>;

/// "rule 6 at (140, 77): ..."
[[nodiscard]] std::string toText(const Breach& breach);

}  // namespace orvanta::levelcheck
