#pragma once

#include "gamecore/LevelRun.h"
#include "gamecore/screens/Overlay.h"

namespace orvanta {

/// The score of the run that has just cleared the level, and the ways on.
class LevelClearedScreen final : public Overlay {
public:
    LevelClearedScreen(const ScreenContext& context, const LevelRun& level);
};

}  // namespace orvanta
