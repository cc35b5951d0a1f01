#pragma once

#include <map>
#include <memory>
#include <vector>

#include "second_game/field/Animal.h"
#include "second_game/levels/Layout.h"

namespace orvanta::battle {

/// The animals on the board, and their routes.
class Herd {
public:
    Herd(Container& document, Pasture pasture)
        : document_(document), pasture_(std::move(pasture)) {}

    void setRoutes(const std::vector<RouteLayout>& routes) { pasture_.markers.lay(routes); }

    /// Makes an animal. One that still walks in the same slot stays, and can no longer be
    /// dismissed.
    Animal& add(AnimalSlot slot, Vec2 position);
    /// Takes the living animals of the latest wave off the board.
    void dismiss(Species species);
    void dismissAll();

    /// All on the board, bottom to top.
    [[nodiscard]] std::vector<std::shared_ptr<Animal>> animals() const;

private:
    Container& document_;
    Pasture pasture_;
    std::map<AnimalSlot, std::shared_ptr<Animal>> latest_;
};

}  // namespace orvanta::battle
