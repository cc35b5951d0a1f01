/*
 * Gives off smoke puffs behind moving trains and animates them until they have faded.
 * emitParticles counts in fixed steps, while updateParticles takes seconds, so the two may be
 * called at different rates. A particle holds a bare pointer to its picture on the layer, so
 * record and picture have to disappear together.
 */
#include "gamecore/map/Smoke.h"

#include <array>

#include "com/lib/GMath.h"
#include "gamecore/GameArea.h"
#include "gamecore/map/MapLayers.h"
#include "gamecore/map/Spread.h"

namespace orvanta {

namespace {

constexpr std::array smokeAssets{"EngineSmoke1", "EngineSmoke2", "EngineSmoke3"};

/// In fixed steps.
constexpr double minParticleDelay = 0.2 * physicsFrameRate;
constexpr double maxParticleDelay = 0.4 * physicsFrameRate;
constexpr Spread particleDelay{minParticleDelay, maxParticleDelay};
constexpr Spread driftSpeed{8, 12};
constexpr Spread jitter{-1, 1};
constexpr Spread turnSpeed{120, 180};
constexpr Spread growth{0.3, 0.35};
constexpr double sideOffset = 4;
// A puff that starts at alpha 1 reaches the faintest alpha after 0.9 / 0.8 = 1.125 seconds.
constexpr double alphaSpd = -0.8;
constexpr double faintestAlpha = 0.1;

}  // namespace

void Smoke::emitParticles(std::span<Train> trains) {
    for (Train& train : trains) {
        // A standing train keeps its countdown and takes it up again when it moves.
        if (!train.moving()) continue;
        // The draw may be fractional: 10.5 takes eleven steps to fall to -0.5, and the twelfth
        // step emits the puff.
        if (train.nextParticle > 0) {
            train.nextParticle -= 1;
        } else {
            train.nextParticle = particleDelay.draw(random_);
            addParticle(train.carriages.front());
        }
    }
}

void Smoke::updateParticles(double dt) {
    for (Particle& particle : particles_) updateParticle(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.clip == nullptr; });
}

void Smoke::resetParticles() {
    particles_.clear();
    layer_.removeChildren();
}

void Smoke::addParticle(const Carriage& engine) {
    const char* asset = smokeAssets.at(random_.below(smokeAssets.size()));
    const Vec2 left = GMath::cross(engine.bogie1.pnt - engine.bogie2.pnt);
    // Each random draw from here on is a statement of its own, which fixes the order in which the
    // numbers are used up.
    const Vec2 drift = left * driftSpeed.draw(random_);
    const Vec2 start = engine.bogie1.pnt + jitter.drawPoint(random_) + left * sideOffset;
    const double rotSpd = turnSpeed.draw(random_);
    const double scaleSpd = growth.draw(random_);
    particles_.push_back({&placePicture(layer_, pictures_, asset, start), drift, rotSpd, scaleSpd});
}

void Smoke::updateParticle(Particle& particle, double dt) {
    Clip& clip = *particle.clip;
    clip.setPosition(clip.position() + particle.moveSpd * dt);
    clip.setAlpha(clip.alpha() + alphaSpd * dt);
    clip.setRotation(clip.rotation() + particle.rotSpd * dt);
    clip.setScale(clip.scale().x + particle.scaleSpd * dt);
    if (clip.alpha() < faintestAlpha) {
        // The null marks the record for updateParticles to erase after its loop, since erasing
        // here would upset the iteration over the vector. The reference taken above still reaches
        // the picture for its removal.
        particle.clip = nullptr;
        clip.removeFromParent();
    }
}

}  // namespace orvanta
