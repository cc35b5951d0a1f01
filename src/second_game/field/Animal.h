#pragma once

#include <functional>
#include <optional>

#include "runtime/assets/PictureLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Log.h"
#include "second_game/BattleState.h"
#include "second_game/field/RouteMarkers.h"

namespace orvanta::battle {

class Sounds;

/// What the animals share.
struct Pasture {
    Stage& stage;
    PictureLibrary& pictures;
    Log& log;
    Sounds& sounds;
    BattleState& state;
    /// Arms the current level's next wave.
    std::function<void()> spawn;
    RouteMarkers markers;
};

/// What sets a species apart.
struct Breed {
    Species species;
    const char* asset;
    /// With its number, the animal's name.
    const char* namePrefix;
    /// It covers its speed divided by this in a tick.
    double stepDivisor;
    int hitsToKill;
    /// What its death adds to the spell's gauge.
    double charge;
    /// With the count of kills, the line that it logs at the end of its death.
    const char* deathLine;
};

/// A sheep or a mammoth. Once on the stage it runs by itself: it follows its route, stands while
/// the game is paused, and when killed plays its death and leaves.
class Animal : public Clip {
public:
    [[nodiscard]] const Breed& breed() const { return breed_; }
    /// Neither of these holds for a new animal until its first tick.
    [[nodiscard]] bool alive() const { return dead_ == false; }
    [[nodiscard]] bool dead() const { return dead_ == true; }
    /// Makes a new animal alive without waiting for that tick.
    void wake() { dead_ = dead(); }

    /// Where soldiers run into it.
    [[nodiscard]] Rect hitBox() const { return child("plocha").stageBounds(); }
    /// Takes a soldier's blow, and answers whether that killed it.
    bool hit();
    /// Takes it off the board without a death.
    void dismiss();

protected:
    Animal(const Breed& breed, int number, Pasture& pasture);

    virtual void callNextWave(Pasture& pasture) = 0;

private:
    void setUp();
    void cycle();
    /// Takes a step toward its waypoint, and answers false when it has none to make for.
    bool walk();
    void beginDeath();
    void endDeath();
    /// Null on a level that has none for this animal.
    [[nodiscard]] Route* route() const { return pasture_.markers.find(slot_); }

    const Breed& breed_;
    AnimalSlot slot_;
    Pasture& pasture_;
    Subscription cycle_;
    /// "Point": the waypoint that it makes for.
    std::optional<Vec2> bod_;
    std::optional<bool> dead_;
    /// "Number of blows" taken.
    int pocUderov_ = 0;
};

}  // namespace orvanta::battle
