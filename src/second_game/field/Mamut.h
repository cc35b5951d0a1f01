/*
 * The slow, sturdy animal: it covers two thirds of a unit in a tick and falls at the sixth blow.
 */
#pragma once

#include "second_game/field/Animal.h"

namespace orvanta::battle {

/// "Mammoth".
class Mamut final : public Animal {
public:
    Mamut(int number, Pasture& pasture) : Animal(mammoth, number, pasture) {}

private:
    // Static because `Animal` keeps a reference to it.
    static constexpr Breed mammoth{.species = Species::mammoth,
                                   .asset = "Mamut",
                                   .namePrefix = "ma",
                                   .stepDivisor = 3,
                                   .hitsToKill = 6,
                                   .charge = 0.6,
                                   .deathLine = "mm1S"};

    void callNextWave(Pasture& pasture) override {
        // Spawns before it logs, the reverse of the sheep's order, which shows in the log.
        pasture.spawn();
        pasture.log.write("mmm11");
    }
};

}  // namespace orvanta::battle
