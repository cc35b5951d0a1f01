#pragma once

#include "gamecore/GameSound.h"
#include "gamecore/GameState.h"
#include "gamecore/MobileServices.h"
#include "gamecore/screens/ScreenFlow.h"
#include "gamecore/screens/WebLinks.h"
#include "runtime/assets/PictureLibrary.h"
#include "runtime/text/FontLibrary.h"

namespace orvanta {

/// All that a screen can reach. It outlives every screen.
struct ScreenContext {
    PictureLibrary& pictures;
    FontLibrary& fonts;
    GameSound& sound;
    MobileServices& services;
    WebLinks& links;
    ScreenFlow& flow;
    PauseControl& pause;
    const GameState& game;
};

}  // namespace orvanta
