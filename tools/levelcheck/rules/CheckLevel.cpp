/*
 * Runs the record, network and route checks on one layout and gathers their breaches in one list.
 */
#include "levelcheck/rules/CheckLevel.h"

#include <algorithm>

#include "levelcheck/rules/NetworkRules.h"
#include "levelcheck/rules/RecordRules.h"
#include "levelcheck/rules/RouteRules.h"

namespace orvanta::levelcheck {

Breaches checkLevel(const LevelLayout& layout) {
    const BlockData prototypes;
    const BuiltLevel level(layout, prototypes);

    Breaches breaches;
    checkRecord(layout, prototypes, breaches);
    checkNetwork(level, breaches);
    checkRoutes(level, breaches);
    // Stable, so that breaches of the same rule stay in the order in which the checks found them.
    std::stable_sort(breaches.begin(), breaches.end(),
                     [](const Breach& a, const Breach& b) { return a.rule < b.rule; });
    return breaches;
}

}  // namespace orvanta::levelcheck
