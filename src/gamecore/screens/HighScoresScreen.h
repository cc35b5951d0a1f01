#pragma once

#include "com/lib/GWidget.h"
#include "gamecore/screens/HighScores.h"
#include "gamecore/screens/Screen.h"

namespace orvanta {

/// Shows the high-score table. No control leads here at present.
class HighScoresScreen final : public Screen {
public:
    HighScoresScreen(const ScreenContext& context, HighScores& table);

    void enterFrame(double /*dt*/) override { updateHighScoresScreen(); }

private:
    /// Redraws the table if it has changed.
    void updateHighScoresScreen();

    HighScores& table_;
    GWidget hsNamesWidget_;
    GWidget hsScoresWidget_;
};

}  // namespace orvanta
