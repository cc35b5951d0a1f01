#pragma once

#include <cstdint>

#include "runtime/math/Vec2.h"
#include "second_game/rules/Team.h"

namespace orvanta::battle {

enum class BaseState : std::uint8_t { running = 0, stopped = 1 };

/// A castle and the soldiers in it.
struct Base {
    /// A base raises no more soldiers once it holds this many, though it takes in any number.
    static constexpr int capacity = 60;
    static constexpr int ticksPerSoldier = 30;

    Vec2 pos;
    Team team = Team::neutral;
    /// "Stock": the soldiers inside.
    int zasoba = 0;
    /// "Type".
    BaseState typ = BaseState::stopped;
    /// "Production": the work done so far, in soldiers and parts of one.
    double produkcia = 0;
    /// "Produced": the soldiers of that work who have joined the stock.
    int vyprodukovane = 0;

    [[nodiscard]] bool running() const { return typ == BaseState::running; }

    /// One tick of growth, at that share of the full rate.
    void cycle(double growth);
    /// A soldier arrives: he joins a friend, and wears down and at last takes any other.
    void receive(Team soldier);
    /// What the spell does.
    void halve();
};

}  // namespace orvanta::battle
