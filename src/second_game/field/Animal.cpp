/*
 * Runs one animal from its first frame to its last. The script of frame 1 wakes it and subscribes
 * its tick; a tick then either begins its death or takes a step, and scripts on the death's frames
 * play the sound and end it. A blow sets only a flag, which the next unpaused tick acts on. The
 * route marker belongs to the slot in the pasture, so it outlasts the animal.
 */
#include "second_game/field/Animal.h"

#include <string>

#include "second_game/Sounds.h"
#include "second_game/rules/Bearing.h"

namespace orvanta::battle {

namespace {

constexpr double speed = 2;
constexpr int facingUpFrame = 1;
constexpr int killSoundFrame = 15;
constexpr int lastDeathFrame = 50;
constexpr Vec2 outOfReach{1000, 0};

}  // namespace

Animal::Animal(const Breed& breed, int number, Pasture& pasture)
    : breed_(breed), slot_{breed.species, number}, pasture_(pasture) {
    pasture.pictures.fill(*this, breed.asset);
    setName(breed.namePrefix + std::to_string(number));
    setFrameScript(facingUpFrame, [this] { setUp(); });
    setFrameScript(killSoundFrame, [this] { pasture_.sounds.kill(); });
    setFrameScript(lastDeathFrame, [this] { endDeath(); });
}

bool Animal::hit() {
    if (++pocUderov_ >= breed_.hitsToKill) dead_ = true;
    return dead();
}

void Animal::dismiss() {
    cycle_.cancel();
    Clip& plocha = child("plocha");
    // The stage is 840 wide, so a shift of 1000 takes the hit area clear of it.
    plocha.setPosition(plocha.position() + outOfReach);
    dead_ = true;
    removeFromParent();
}

/// Runs again at every turn to face up, which heals the animal's wounds but never undoes a kill.
void Animal::setUp() {
    if (const Route* marker = route()) bod_ = marker->waypoint();
    wake();
    pocUderov_ = 0;
    // Frame 1 comes round again while it walks; without this test the subscription would be
    // renewed each time.
    if (!cycle_.active()) cycle_ = pasture_.stage.subscribe(events::tick, [this] { cycle(); });
}

void Animal::cycle() {
    if (!pasture_.state.pauzaGame && dead()) {
        beginDeath();
        return;
    }
    const bool stopka = pasture_.state.pauzaGame || !walk();  // "stop sign"

    Clip& telo = child("telo");  // "body"
    if (stopka) {
        telo.stop();
    } else {
        telo.play();
    }
}

bool Animal::walk() {
    if (Route* marker = route()) {
        if (bounds().overlaps(marker->box())) {
            marker->advance();
            // Forgets the waypoint just reached, so that the next line reads the one the marker
            // has advanced to.
            bod_.reset();
        }
        if (!bod_) bod_ = marker->waypoint();
    } else if (!bod_ || bounds().overlaps(Route::boxAround(*bod_))) {
        // A level without its route: it has come as far as the last one led it.
        return false;
    }

    const int rotacia = bearingOf(*bod_ - position());  // "rotation"
    // A sheep covers 2 / 2 = 1 in a tick, a mammoth 2 / 3.
    setPosition(position() + headingOf(rotacia) * (speed / breed_.stepDivisor));
    if (const auto frame = facingFrame(rotacia)) gotoAndStop(*frame);
    return true;
}

void Animal::beginDeath() {
    if (Route* marker = route()) marker->rewind();
    // With the tick gone, the death can't begin and be counted a second time.
    cycle_.cancel();
    ++pasture_.state.animalsKill;
    gotoAndStop("kill");
    play();
}

void Animal::endDeath() {
    stop();
    const BattleState& state = pasture_.state;
    pasture_.log.write(breed_.deathLine + std::to_string(state.animalsKill));
    if (state.animalsKill == state.ovce + state.mamuty) callNextWave(pasture_);
    removeFromParent();
}

}  // namespace orvanta::battle
