/*
 * The quick, weak animal: it covers one unit in a tick and falls at the second blow.
 */
#pragma once

#include "second_game/field/Animal.h"

namespace orvanta::battle {

/// "Sheep".
class Ovca final : public Animal {
public:
    Ovca(int number, Pasture& pasture) : Animal(sheep, number, pasture) {}

private:
    // Static because `Animal` keeps a reference to it.
    static constexpr Breed sheep{.species = Species::sheep,
                                 .asset = "Ovca",
                                 .namePrefix = "ov",
                                 .stepDivisor = 2,
                                 .hitsToKill = 2,
                                 .charge = 0.4,
                                 .deathLine = "spp1S"};

    void callNextWave(Pasture& pasture) override {
        // Logged first, so it stands ahead of whatever the spawning writes.
        pasture.log.write("spp11");
        pasture.spawn();
    }
};

}  // namespace orvanta::battle
