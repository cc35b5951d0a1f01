#pragma once

#include "catalogue/LevelRecord.h"
#include "levelcheck/rules/Breach.h"

namespace orvanta::levelcheck {

/// Every breach of a rule in the layout, in the order of the rules.
[[nodiscard]] Breaches checkLevel(const LevelLayout& layout);

}  // namespace orvanta::levelcheck
