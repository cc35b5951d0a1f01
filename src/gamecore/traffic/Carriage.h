#pragma once

#include <cstdint>

#include "runtime/math/Rect.h"

namespace orvanta {

inline constexpr double carLength = 28.7;
inline constexpr double carGap = 0;
/// From a carriage's end to its bogie.
inline constexpr double carBogie = 3.5;
inline constexpr double carBogieDist = carLength - 2 * carBogie;
/// From one carriage's front to the next one's.
inline constexpr double carPitch = carLength + carGap;
/// How far a carriage's outline reaches to either side, and beyond either bogie.
inline constexpr double carReach = 5;

/// A wheel set on a segment of track. From `p1` to `p2` is always the way the engine faces.
struct Bogie {
    int p1 = 0;
    int p2 = 0;
    double pOffs = 0;     ///< Its distance from `p1`.
    double pRevOffs = 0;  ///< Its distance from `p2`.
    Vec2 pnt;

    /// The same place, facing the other way.
    [[nodiscard]] Bogie reversed() const { return {p2, p1, pRevOffs, pOffs, pnt}; }
};

enum class CarriageKind : std::uint8_t { engine, wagon1, wagon2, wagon3 };

struct Carriage {
    Bogie bogie1;  ///< The front one.
    Bogie bogie2;
    /// The upright box around the outline. `place` keeps it up to date.
    Rect hit;
    /// Tells it from every other carriage of its `Traffic`, past or present.
    int id = 0;
    CarriageKind kind = CarriageKind::engine;
    /// It has run off an open end, keeps its last place and is about to be dropped.
    bool overflow = false;

    void place(const Bogie& front, const Bogie& rear);
    /// From the front bogie to the rear one, in degrees.
    [[nodiscard]] double rotation() const;
};

}  // namespace orvanta
