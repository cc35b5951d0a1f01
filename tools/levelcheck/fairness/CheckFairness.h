#pragma once

#include "levelcheck/fairness/Sight.h"
#include "levelcheck/rules/Breach.h"

namespace orvanta::levelcheck {

/// Every breach of the rules of fair play, 15 and on, in a layout that meets all the others.
[[nodiscard]] Breaches checkFairness(const LevelLayout& layout, const Sight& sight);

}  // namespace orvanta::levelcheck
