#pragma once

#include "levelcheck/fairness/Sight.h"
#include "levelcheck/fairness/Ways.h"
#include "levelcheck/rules/Breach.h"

namespace orvanta::levelcheck {

// The rules about where the things lie that a player clicks: 19 and 21.

void checkControls(std::span<const LevelMarker> markers, const Sight& sight, Breaches& breaches);
void checkHerds(std::span<const Way> ways, const Sight& sight, Breaches& breaches);

}  // namespace orvanta::levelcheck
