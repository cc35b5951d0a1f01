/*
 * Finds the ways that trains can take through a level and runs three checks that add to one shared
 * list of breaches, which is then sorted by rule and thinned of repeats. The ways point into the
 * atlas, so the atlas has to live until the checks are done.
 */
#include "levelcheck/fairness/CheckFairness.h"

#include <algorithm>
#include <cmath>

#include "levelcheck/fairness/PlaceRules.h"
#include "levelcheck/fairness/WayRules.h"

namespace orvanta::levelcheck {
namespace {

/// One fault is found by every way that passes it, and at every step that it lasts.
Breaches withoutRepeats(const Breaches& breaches) {
    constexpr double sameSpot = 42;
    Breaches kept;
    for (Breach breach : breaches) {
        breach.position = {std::round(breach.position.x), std::round(breach.position.y)};
        const auto same = [&](const Breach& other) {
            return other.problem == breach.problem &&
                   distance(other.position, breach.position) < sameSpot;
        };
        // Compares with kept breaches only. With the same problem at x = 0, 30 and 60, the one at
        // 30 goes, but the one at 60 stays because it is 60 from the first.
        if (std::ranges::none_of(kept, same)) kept.push_back(std::move(breach));
    }
    return kept;
}

}  // namespace

Breaches checkFairness(const LevelLayout& layout, const Sight& sight) {
    const BuiltLevel level(layout, BlockData());
    const autoplay::Pace express(calcTrainSpeed(SpeedLevel::express));
    autoplay::Atlas atlas(level.network(), layout.markers, express);
    const std::vector<Way> ways = findWays(level, atlas);

    Breaches breaches;
    checkWays(ways, express, sight, breaches);
    checkControls(layout.markers, sight, breaches);
    checkHerds(ways, sight, breaches);
    // Being stable, the sort leaves breaches of one rule in the order they were found, and the
    // first of a cluster is the one kept.
    std::ranges::stable_sort(breaches, {}, &Breach::rule);
    return withoutRepeats(breaches);
}

}  // namespace orvanta::levelcheck
