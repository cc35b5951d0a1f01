#pragma once

#include "gamecore/screens/Screen.h"

namespace orvanta {

/// Tells the owner of a site how to put the game on it. No control leads here at present.
class AddGameScreen final : public Screen {
public:
    explicit AddGameScreen(const ScreenContext& context);
};

}  // namespace orvanta
