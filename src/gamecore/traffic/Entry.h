#pragma once

#include "gamecore/traffic/Train.h"
#include "trackmodel/TrackPoint.h"

namespace orvanta {

// Where a train is put down, measured along the track from its spawn point or start point.

/// To its tail, and the same at a closed or turn-back end.
inline constexpr double trainStartOffset = carLength;
inline constexpr double trainClosedOffset = carLength / 2;

[[nodiscard]] constexpr double entryToTail(const PointSettings& entry) {
    return entry.turnBack || entry.closed ? trainClosedOffset : trainStartOffset;
}

[[nodiscard]] constexpr double entryToLeadBogie(const PointSettings& entry, int cars) {
    return getTrainLong(cars) - carBogie + entryToTail(entry);
}

}  // namespace orvanta
