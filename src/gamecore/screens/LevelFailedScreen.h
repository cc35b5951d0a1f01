#pragma once

#include "gamecore/screens/Overlay.h"

namespace orvanta {

/// Offers another try after a crash. Its drawing carries all the wording.
class LevelFailedScreen final : public Overlay {
public:
    explicit LevelFailedScreen(const ScreenContext& context);
};

}  // namespace orvanta
