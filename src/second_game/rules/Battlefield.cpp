/*
 * Moves a battle's bases and soldiers forward without any display. send turns half a stock into
 * soldiers drawn up in ranks, and step grows the bases, marches the men and hands those who arrive
 * to their target. The order of soldiers matters, since arrivals of one tick are received one by
 * one and the base may change its team between them.
 */
#include "second_game/rules/Battlefield.h"

#include <algorithm>
#include <array>

namespace orvanta::battle {

namespace {

/// Where the men of one rank walk, measured across the road.
constexpr std::array files{0.0, -11.0, 11.0};
constexpr int ticksBetweenRanks = 8;
/// A soldier is at the walls when he is this near to his goal.
constexpr double wallDistance = 16;

}  // namespace

void Battlefield::send(BaseIndex from, BaseIndex to) {
    Base& base = bases.at(from);
    if (from == to || !base.running()) return;
    const Vec2 goal = bases.at(to).pos;
    const Vec2 ahead = (goal - base.pos).scaledTo(1);
    const Vec2 across{-ahead.y, ahead.x};

    // Rounded down: of 7 men 3 leave and 4 stay, and a lone man stays.
    const int count = base.zasoba / 2;
    base.zasoba -= count;
    for (int man = 0; man < count; ++man) {
        // Three walk abreast. Man 4 is in rank 1, 11 units to one side, and starts at -8 ticks, so
        // he first moves on the ninth step.
        const int rank = man / static_cast<int>(files.size());
        const Vec2 offset = across * files.at(man % files.size());
        // The same offset on start and goal keeps the files parallel.
        soldiers.push_back({.team = base.team,
                            .origin = from,
                            .target = to,
                            .pos = base.pos + offset,
                            .goal = goal + offset,
                            .ticksMarched = -rank * ticksBetweenRanks});
    }
}

void Battlefield::step() {
    for (Base& base : bases) base.cycle(growthOf(base.team));

    const auto arrived = [](const Soldier& soldier) {
        return distance(soldier.pos, soldier.goal) <= wallDistance;
    };
    for (Soldier& soldier : soldiers) {
        ++soldier.ticksMarched;
        if (soldier.onTheRoad())
            soldier.pos += (soldier.goal - soldier.pos).scaledTo(Soldier::speed);
        if (arrived(soldier)) bases[soldier.target].receive(soldier.team);
    }
    // Positions have not changed since the loop, so the men erased are exactly those received.
    std::erase_if(soldiers, arrived);
}

void Battlefield::zmaz(BaseIndex base) {
    // Goes by origin alone, so men sent under an earlier owner are disbanded too.
    std::erase_if(soldiers, [base](const Soldier& soldier) { return soldier.origin == base; });
}

std::optional<Vec2> Battlefield::takeSoldierIn(const Rect& area) {
    const auto found = std::find_if(soldiers.begin(), soldiers.end(), [&](const Soldier& soldier) {
        // Men still waiting for their rank's turn cannot be taken.
        return soldier.onTheRoad() && area.contains(soldier.pos);
    });
    if (found == soldiers.end()) return std::nullopt;
    const Vec2 place = found->pos;
    soldiers.erase(found);
    return place;
}

double Battlefield::growthOf(Team team) const {
    if (team == Team::neutral) return 0;
    return isEnemy(team) ? enemyGrowth : 1;
}

int Battlefield::basesOf(Team team) const {
    return static_cast<int>(std::count_if(bases.begin(), bases.end(),
                                          [team](const Base& base) { return base.team == team; }));
}

int Battlefield::enemyBases() const {
    return static_cast<int>(std::count_if(bases.begin(), bases.end(),
                                          [](const Base& base) { return isEnemy(base.team); }));
}

int Battlefield::balanceMarchingTo(BaseIndex base) const {
    int balance = 0;
    for (const Soldier& soldier : soldiers) {
        // Waiting men count too: 3 friends and 5 foes give -2.
        if (soldier.target == base) balance += areFriends(soldier.team, bases[base].team) ? 1 : -1;
    }
    return balance;
}

}  // namespace orvanta::battle
