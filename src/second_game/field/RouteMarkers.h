#pragma once

#include <map>
#include <vector>

#include "second_game/levels/Layout.h"
#include "second_game/rules/Route.h"

namespace orvanta::battle {

/// The routes of the level on show.
class RouteMarkers {
public:
    /// A marker that the last level had too keeps its progress along the new waypoints.
    void lay(const std::vector<RouteLayout>& routes);
    /// Null on a level that has none for this slot.
    [[nodiscard]] Route* find(AnimalSlot slot);

private:
    using ByNumber = std::map<int, Route>;

    ByNumber& of(Species species) { return species == Species::sheep ? nv_ : nm_; }

    /// The sheep's markers, and the mammoths'.
    ByNumber nv_;
    ByNumber nm_;
};

}  // namespace orvanta::battle
