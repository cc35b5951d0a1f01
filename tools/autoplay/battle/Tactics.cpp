#include "autoplay/battle/Tactics.h"

#include <algorithm>
#include <vector>

namespace orvanta::battle {

namespace {

/// Soldiers sent beyond the need, for the animals and for bad luck.
constexpr int margin = 3;
constexpr int smallestArmy = 3;
/// The share of its stock that a base gives to one attack: half, and half again.
constexpr double mustered = 0.75;
/// In choosing a target, a march of this length weighs as much as one defender.
constexpr double unitsPerDefender = 20;
/// Saving a base weighs as much as this many.
constexpr double rescueBonus = 25;
constexpr int stockWorthTheSpell = 16;

/// The field now, and as it will be when the troops on the road have arrived.
class Outlook {
public:
    explicit Outlook(const Battlefield& field) : now_(field), settled_(field) {
        for (; !settled_.soldiers.empty(); ++ticksToSettle_) settled_.step();
    }

    [[nodiscard]] bool willBeOurs(BaseIndex base) const {
        return onPlayersSide(settled_.bases[base].team);
    }

    /// What a base of the player's can give without falling to those who march on it.
    [[nodiscard]] int spare(BaseIndex base) const {
        const Base& home = now_.bases[base];
        if (home.team != Team::player) return 0;
        const int left = home.zasoba + std::min(now_.balanceMarchingTo(base), 0);
        return home.zasoba / 2 >= smallestArmy && left >= home.zasoba / 2 ? left : 0;
    }

    /// The soldiers that it takes to hold a base after a march of that length.
    [[nodiscard]] double need(BaseIndex base, double march) const {
        const Base& held = settled_.bases[base];
        const double ticksToGrow = std::max(march / Soldier::speed - ticksToSettle_, 0.0);
        const double growth = now_.growthOf(held.team) * ticksToGrow / Base::ticksPerSoldier;
        return held.zasoba + growth + margin;
    }

private:
    const Battlefield& now_;
    Battlefield settled_;
    int ticksToSettle_ = 0;
};

struct Attack {
    /// The first of its drags.
    Order order;
    double effort = 0;
    bool strongEnough = false;
};

/// Calls up the player's bases, the nearest first, until they are enough.
std::optional<Attack> planAttack(const Battlefield& field, const Outlook& outlook,
                                 BaseIndex target) {
    const auto march = [&](BaseIndex from) {
        return distance(field.bases[from].pos, field.bases[target].pos);
    };
    std::vector<BaseIndex> sources;
    for (BaseIndex i = 0; i < field.bases.size(); ++i) {
        if (i != target && outlook.spare(i) > 0) sources.push_back(i);
    }
    std::stable_sort(sources.begin(), sources.end(),
                     [&](BaseIndex a, BaseIndex b) { return march(a) < march(b); });

    std::optional<Attack> attack;
    double army = 0;
    for (const BaseIndex source : sources) {
        if (!attack) attack = Attack{{source, target}};
        if (outlook.spare(source) > outlook.spare(attack->order.from)) attack->order.from = source;
        army += outlook.spare(source) * mustered;
        const double need = outlook.need(target, march(source));
        attack->effort = need + march(source) / unitsPerDefender;
        attack->strongEnough = army >= need;
        if (attack->strongEnough) break;
    }
    return attack;
}

}  // namespace

std::optional<Order> chooseOrder(const Battlefield& field, bool alliesMustStand) {
    const Outlook outlook(field);
    std::optional<Attack> best;
    for (BaseIndex target = 0; target < field.bases.size(); ++target) {
        if (outlook.willBeOurs(target)) continue;
        auto attack = planAttack(field, outlook, target);
        if (!attack) continue;
        const Team holder = field.bases[target].team;
        const bool vital = field.basesOf(holder) == 1 &&
                           (holder == Team::player || (holder == Team::ally && alliesMustStand));
        if (vital) return attack->order;
        if (onPlayersSide(holder)) attack->effort -= rescueBonus;
        // A full base raises nobody, so it may as well wear the enemy down.
        const bool idle = field.bases[attack->order.from].zasoba >= Base::capacity;
        if ((attack->strongEnough || idle) && (!best || attack->effort < best->effort))
            best = attack;
    }
    return best ? std::optional(best->order) : std::nullopt;
}

std::optional<BaseIndex> chooseSpellTarget(const Battlefield& field) {
    std::optional<BaseIndex> fullest;
    int most = stockWorthTheSpell;
    for (BaseIndex i = 0; i < field.bases.size(); ++i) {
        if (!isEnemy(field.bases[i].team) || field.bases[i].zasoba < most) continue;
        fullest = i;
        most = field.bases[i].zasoba;
    }
    return fullest;
}

}  // namespace orvanta::battle
