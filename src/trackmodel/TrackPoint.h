#pragma once

#include "runtime/math/Vec2.h"
#include "trackmodel/SmallList.h"

namespace orvanta {

/// What a connect point takes over from the `LevelMarker` that lies on it.
struct PointSettings {
    double setSpd = 0;  ///< The limit of a speed sign; 0 for none.
    bool stop = false;
    bool turnSwitch = false;
    bool hideSwitch = false;
    bool closed = false;
    bool turnBack = false;
    bool start = false;
    bool startDir = false;
    bool spawn = false;
    int startLen = 0;
    int spawnMinLen = 0;
    int spawnMaxLen = 0;
    int spawnMinDist = 0;
    int spawnMaxDist = 0;
};

/// A node of the track network, known by its index.
struct TrackPoint : PointSettings {
    double x = 0;
    double y = 0;
    /// The neighbours, in the order in which their blocks were placed.
    SmallList<int, 3> indices;

    [[nodiscard]] Vec2 position() const { return {x, y}; }
    [[nodiscard]] bool isDeadEnd() const { return indices.size() == 1; }
    [[nodiscard]] bool isPlain() const { return indices.size() == 2; }
    [[nodiscard]] bool isSwitch() const { return indices.size() == 3; }

    /// The neighbour that a train placed here heads for.
    [[nodiscard]] int entryNeighbour() const { return indices[isPlain() && startDir ? 1 : 0]; }
    /// Where plain track goes on for a train that comes from the neighbour `from`.
    [[nodiscard]] int otherNeighbour(int from) const { return indices[indices[0] == from ? 1 : 0]; }
};

}  // namespace orvanta
