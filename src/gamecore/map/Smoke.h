#pragma once

#include <span>
#include <vector>

#include "gamecore/traffic/Train.h"
#include "runtime/assets/PictureLibrary.h"
#include "runtime/math/Random.h"

namespace orvanta {

/// The puffs that moving trains give off. They drift sideways, turn, grow and fade.
class Smoke {
public:
    Smoke(Container& particleLayer, PictureLibrary& pictures, Random& random)
        : layer_(particleLayer), pictures_(pictures), random_(random) {}

    /// One fixed step of every train's countdown to its next puff.
    void emitParticles(std::span<Train> trains);
    void updateParticles(double dt);
    void resetParticles();

    [[nodiscard]] std::size_t count() const { return particles_.size(); }

private:
    /// Its rates are per second.
    struct Particle {
        Clip* clip = nullptr;
        Vec2 moveSpd;
        double rotSpd = 0;
        double scaleSpd = 0;
    };

    void addParticle(const Carriage& engine);
    static void updateParticle(Particle& particle, double dt);

    Container& layer_;
    PictureLibrary& pictures_;
    Random& random_;
    std::vector<Particle> particles_;
};

}  // namespace orvanta
