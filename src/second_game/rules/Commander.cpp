/*
 * Turns a countdown into at most one marching order for a team. The step method counts down a
 * tick, picks a source and then a target, and hands both to the battlefield, which it otherwise
 * just reads. Only the countdown changes between calls; the thresholds come from ramps over the
 * level.
 */
#include "second_game/rules/Commander.h"

#include <algorithm>

#include "second_game/rules/Difficulty.h"

namespace orvanta::battle {

namespace {

constexpr int smallestArmy = 5;

/// In choosing its prey, a march of this length weighs as much as one defender.
constexpr double unitsPerDefender = 18;
/// And chance weighs as much as this many.
constexpr double whim = 8;

}  // namespace

Commander::Commander(Team team, int level)
    : team_(team), level_(level), ticksToOrder_(difficulty::pause.at(level)) {}

void Commander::step(Battlefield& field, Random& random) {
    if (--ticksToOrder_ > 0) return;
    // The factor runs from 0.75 to 1.25, so level 1, with its pause of 6 seconds, waits 4.5 to
    // 7.5. Setting it before the checks makes a turn without an order cost a whole pause too.
    ticksToOrder_ = difficulty::pause.at(level_) * (0.75 + random.next() / 2);

    const auto source = fullestBase(field);
    if (!source) return;
    const Base& home = field.bases[*source];
    const int army = home.zasoba / 2;
    if (army < smallestArmy) return;

    const auto prey = easiestPrey(field, home.pos, random);
    // On level 1 the odds are 1.5: against 10 defenders a stock of 32 gives an army of 16, more
    // than 15, and attacks.
    if (prey && (army > field.bases[*prey].zasoba * difficulty::odds.at(level_) ||
                 home.zasoba >= difficulty::patience.at(level_))) {
        field.send(*source, *prey);
    } else if (const auto besieged = baseInDanger(field)) {
        field.send(*source, *besieged);
    }
}

bool Commander::mayAttack(const Battlefield& field, const Base& base) const {
    if (areFriends(team_, base.team)) return false;
    if (team_ != Team::ally) return true;
    // Allies never win for the player: they field one army at a time and spare the last enemy.
    const bool marching = std::any_of(field.soldiers.begin(), field.soldiers.end(),
                                      [](const Soldier& man) { return man.team == Team::ally; });
    return !marching && (!isEnemy(base.team) || field.enemyBases() > 1);
}

std::optional<BaseIndex> Commander::fullestBase(const Battlefield& field) const {
    std::optional<BaseIndex> fullest;
    for (BaseIndex i = 0; i < field.bases.size(); ++i) {
        if (field.bases[i].team != team_) continue;
        if (!fullest || field.bases[i].zasoba > field.bases[*fullest].zasoba) fullest = i;
    }
    return fullest;
}

std::optional<BaseIndex> Commander::baseInDanger(const Battlefield& field) const {
    for (BaseIndex i = 0; i < field.bases.size(); ++i) {
        const Base& base = field.bases[i];
        // A stock of 10 with a balance of -12 leaves -2 and counts as danger; a sum of exactly 0
        // does not.
        if (base.team == team_ && base.zasoba + field.balanceMarchingTo(i) < 0) return i;
    }
    return std::nullopt;
}

std::optional<BaseIndex> Commander::easiestPrey(const Battlefield& field, Vec2 from,
                                                Random& random) const {
    std::optional<BaseIndex> easiest;
    double leastEffort = 0;
    for (BaseIndex i = 0; i < field.bases.size(); ++i) {
        const Base& base = field.bases[i];
        if (!mayAttack(field, base)) continue;
        // A base with 5 defenders at distance 180 costs 5 + 10 and up to 8 by chance, so 15 to 23.
        const double effort =
            base.zasoba + distance(from, base.pos) / unitsPerDefender + random.next() * whim;
        // The least effort means nothing until a base has been picked, so the first candidate is
        // taken unchecked.
        if (easiest && effort >= leastEffort) continue;
        easiest = i;
        leastEffort = effort;
    }
    return easiest;
}

}  // namespace orvanta::battle
