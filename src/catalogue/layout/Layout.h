#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "catalogue/LevelRecord.h"
#include "catalogue/layout/Line.h"
#include "catalogue/layout/Road.h"
#include "catalogue/layout/TrackPlan.h"

namespace orvanta::levels {

/// How a scenery picture stands.
struct Stance {
    int turn = 0;         ///< Degrees, clockwise.
    bool mirror = false;  ///< Swaps left and right.
    bool flip = false;    ///< Swaps top and bottom.
};

/// The map of a level while it is being written down. See the catalogue's README.
class Layout {
public:
    Layout() = default;
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    /// Begins a line of track.
    [[nodiscard]] Line from(int x, int y, Heading heading);

    /// Scenery. What is placed later lies on top.
    void place(std::string_view name, double x, double y, Stance stance = {});
    void place(std::string_view name, std::initializer_list<Vec2> positions, Stance stance = {});
    /// `count` items, each `stride` on from the one before.
    void row(std::string_view name, Vec2 first, Vec2 stride, int count, Stance stance = {});
    /// A wood or a village: takes the names in turn and places them from the top of the map down.
    void cluster(std::initializer_list<std::string_view> names,
                 std::initializer_list<Vec2> positions);
    /// Begins a road.
    [[nodiscard]] Road road(double x, double y, Heading heading);
    /// A river of so many pieces, each 126 long.
    void river(double x, double y, Heading heading, int pieces);
    /// The centre of a herd of cows.
    void herd(double x, double y);

    /// Throws `LayoutError` when the lines do not meet as they said they would.
    [[nodiscard]] LevelLayout build() const;

private:
    TrackPlan track_;
    std::vector<LevelBlock> scenery_;
};

}  // namespace orvanta::levels
