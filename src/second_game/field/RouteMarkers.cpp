/*
 * Looks up routes by species and number. Laying new ones destroys the old, so a pointer from
 * `find` must not be kept across `lay`.
 */
#include "second_game/field/RouteMarkers.h"

#include <utility>

namespace orvanta::battle {

void RouteMarkers::lay(const std::vector<RouteLayout>& routes) {
    // Empties both maps; slots missing from the new level thus disappear.
    RouteMarkers earlier = std::exchange(*this, {});
    for (const auto& [slot, waypoints] : routes) {
        const Route* before = earlier.find(slot);
        of(slot.species).emplace(slot.number, Route(waypoints, before ? before->progress() : 0));
    }
}

Route* RouteMarkers::find(AnimalSlot slot) {
    ByNumber& markers = of(slot.species);
    const auto found = markers.find(slot.number);
    return found == markers.end() ? nullptr : &found->second;
}

}  // namespace orvanta::battle
