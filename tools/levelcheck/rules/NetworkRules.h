#pragma once

#include "levelcheck/rules/Breach.h"
#include "levelcheck/rules/BuiltLevel.h"

namespace orvanta::levelcheck {

/// The rules on the points of the network and their markers: 4 to 9, and 13.
void checkNetwork(const BuiltLevel& level, Breaches& breaches);

}  // namespace orvanta::levelcheck
