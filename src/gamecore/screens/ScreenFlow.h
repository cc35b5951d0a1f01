#pragma once

#include "gamecore/GameScreen.h"
#include "gamecore/traffic/RunSpeed.h"

namespace orvanta {

/// How a screen asks for the next one. Every move may take the asking screen off the display.
class ScreenFlow {
public:
    virtual ~ScreenFlow() = default;

    [[nodiscard]] virtual GameScreen gameScreen() const = 0;

    // The full screens. Going to one ends any level, paused or not.
    virtual void showOpenScreen() = 0;
    virtual void showSelectLevelScreen() = 0;
    virtual void showInstructionsScreen() = 0;
    virtual void startGame(int levelId) = 0;

    // The moves on the play screen.
    virtual void chooseSpeed(SpeedLevel speed) = 0;
    virtual void restartLevel() = 0;
    virtual void nextLevel() = 0;
    virtual void showSubmitScoreScreen() = 0;
    virtual void showCongratScreen() = 0;
};

/// How a screen pauses and resumes the level.
class PauseControl {
public:
    virtual ~PauseControl() = default;

    [[nodiscard]] virtual bool isPaused() const = 0;
    /// Does nothing on other screens than the play screen and the pause screen.
    virtual void pauseGame(bool paused) = 0;
};

}  // namespace orvanta
