#pragma once

#include "levelcheck/fairness/Sight.h"
#include "levelcheck/fairness/Ways.h"
#include "levelcheck/rules/Breach.h"

namespace orvanta::levelcheck {

/// The rules about what a player sees of a train on its way, at that pace: 15 to 18 and 20.
void checkWays(std::span<const Way> ways, const autoplay::Pace& pace, const Sight& sight,
               Breaches& breaches);

}  // namespace orvanta::levelcheck
