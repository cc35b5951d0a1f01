#pragma once

#include <cstdint>
#include <optional>

#include "runtime/math/Vec2.h"
#include "trackmodel/SmallList.h"

namespace orvanta {

/// A signal that a walk passed.
struct MarkerListEntry {
    enum class Kind : std::uint8_t { setSpd, stop, closed, turnBack };

    Kind kind = Kind::setSpd;
    int id = 0;           ///< The index of its track point.
    double distance = 0;  ///< Along the track, from where the walk began.
    double setSpd = 0;    ///< The limit, in an entry of that kind.
};

/// Where a walk along the track ended, and what it passed on the way.
struct FollowTrackResult {
    static constexpr int noPoint = -1;

    int dFirst = noPoint;  ///< The track point behind the end position.
    int dNext = noPoint;   ///< The track point ahead of it.
    double dOffs = 0;      ///< Its distance from `dFirst`.
    double dRevOffs = 0;   ///< Its distance from `dNext`.
    std::optional<Vec2> dPoint;
    /// The walk ran off the track and has no end position.
    bool overflow = false;
    /// The last switch point passed.
    std::optional<int> switchIdx;
    /// In walking order.
    SmallList<MarkerListEntry, 2> markerList;
};

}  // namespace orvanta
