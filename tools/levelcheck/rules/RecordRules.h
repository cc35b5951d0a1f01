#pragma once

#include "catalogue/LevelRecord.h"
#include "levelcheck/rules/Breach.h"
#include "trackmodel/BlockData.h"

namespace orvanta::levelcheck {

/// The rules that can be read off the placements and markers: 1 to 3, and 12.
void checkRecord(const LevelLayout& layout, const BlockData& prototypes, Breaches& breaches);

}  // namespace orvanta::levelcheck
