#pragma once

#include "gamecore/LevelRun.h"
#include "gamecore/screens/Overlay.h"

namespace orvanta {

/// Tells what the level asks for, and offers the four train speeds.
class LevelStartScreen final : public Overlay {
public:
    LevelStartScreen(const ScreenContext& context, const LevelRun& level);
};

}  // namespace orvanta
