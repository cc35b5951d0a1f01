#pragma once

#include "runtime/assets/PictureLibrary.h"

namespace orvanta::battle {

/// Fills a layer with the trees, ponds and stones of a level's terrain. They keep clear of the
/// bases, the large ones also of every march and route, and a level always gets the same ones.
void strewOrnaments(Container& layer, PictureLibrary& pictures, int level);

}  // namespace orvanta::battle
