#pragma once

#include <memory>

#include "catalogue/LevelRecord.h"
#include "runtime/Runtime.h"

namespace orvanta {

/// A layout as its designer needs to see it: with all that lies outside the frame, on a grid of map
/// coordinates, with the markers numbered. It fills the stage. `levelId` chooses the notes.
std::shared_ptr<Container> drawPlan(Runtime& runtime, const LevelLayout& layout,
                                    std::optional<int> levelId);

}  // namespace orvanta
