#pragma once

#include "levelcheck/rules/Breach.h"
#include "levelcheck/rules/BuiltLevel.h"

namespace orvanta::levelcheck {

/// The rules that follow trains from their entries: 10, 11 and 14.
void checkRoutes(const BuiltLevel& level, Breaches& breaches);

}  // namespace orvanta::levelcheck
