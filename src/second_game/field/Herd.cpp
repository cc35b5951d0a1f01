/*
 * Creates animals, puts them on the board and finds them again. The map holds only the newest
 * animal of each slot, while the container's children are the full list, so dismissal reads the
 * map and `animals` reads the children.
 */
#include "second_game/field/Herd.h"

#include "second_game/field/Mamut.h"
#include "second_game/field/Ovca.h"

namespace orvanta::battle {

namespace {

/// Above the terrain and its ornaments, and beneath all else.
constexpr std::size_t animalDepth = 2;

}  // namespace

Animal& Herd::add(AnimalSlot slot, Vec2 position) {
    auto& clonO = latest_[slot];  // "clone"
    if (slot.species == Species::sheep) {
        clonO = std::make_shared<Ovca>(slot.number, pasture_);
    } else {
        clonO = std::make_shared<Mamut>(slot.number, pasture_);
    }
    clonO->setPosition(position);
    // Inserting at a fixed depth puts a newcomer beneath the animals already there.
    document_.addChildAt(clonO, animalDepth);
    return *clonO;
}

void Herd::dismiss(Species species) {
    for (const auto& [slot, animal] : latest_) {
        // Skips the dead, whose death animation goes on, and those already dismissed.
        if (slot.species == species && animal->alive()) animal->dismiss();
    }
}

void Herd::dismissAll() {
    dismiss(Species::mammoth);
    dismiss(Species::sheep);
}

// Returns shared copies, so the caller may take animals off the board while going through them.
std::vector<std::shared_ptr<Animal>> Herd::animals() const {
    std::vector<std::shared_ptr<Animal>> all;
    for (const auto& child : document_.children()) {
        if (auto animal = std::dynamic_pointer_cast<Animal>(child))
            all.push_back(std::move(animal));
    }
    return all;
}

}  // namespace orvanta::battle
