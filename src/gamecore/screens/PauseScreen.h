#pragma once

#include "gamecore/screens/Overlay.h"

namespace orvanta {

/// Is up for exactly as long as the frame loop is paused.
class PauseScreen final : public Overlay {
public:
    explicit PauseScreen(const ScreenContext& context);
};

}  // namespace orvanta
